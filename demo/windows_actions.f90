! The actions of the Windows menu set and of the popup menu. Most of them call
! one API routine and then show what came back in a reply box.

! Shows the text in MSGBUF, which ends at its NUL.
subroutine reply
  use ekapi
  use demo_state
  implicit none
  reply_result = ekmessagebox(msgbuf, 2, 2, 1)
end subroutine

subroutine reply_with(text)
  use demo_state
  implicit none
  character(len=*), intent(in) :: text
  msgbuf = text//nul
  call reply
end subroutine

! "Display popup menu" builds the popup; each of its items answers and shows
! the popup again, so the user can go on choosing until it is dismissed.
subroutine popup_action(value, item)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  integer, intent(inout) :: item
  select case (value)
  case (51)
    call ekclearpopup()
    item = ekaddpopupitem('Popup ITEM 1'//nul, 61)
    item = ekaddpopupitem('Popup ITEM 2'//nul, 62)
    call ekdisplaypopup()
  case (61)
    call reply_with('Popup ITEM 1 selected')
    call ekdisplaypopup()
  case (62)
    call reply_with('Popup ITEM 2 selected')
    call ekdisplaypopup()
  end select
end subroutine

! Each DialogBox item shows its own text as the message, in its own style,
! then names the button that was pressed.
subroutine message_box_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  character(len=45), parameter :: texts(6) = [character(len=45) :: &
    'Abort Retry Ignore/ Exclamation / Ignore', 'OK / Information', 'OK Cancel / Question / Cancel', &
    'Retry Cancel / Stop / Retry', 'Yes No', 'Yes No Cancel']
  integer, parameter :: box_types(6) = [1, 2, 3, 4, 5, 6]
  integer, parameter :: icons(6) = [1, 2, 3, 4, 1, 1]
  integer, parameter :: default_buttons(6) = [3, 1, 2, 1, 1, 1]
  character(len=6), parameter :: buttons(7) = [character(len=6) :: &
    'Abort', 'Cancel', 'Ignore', 'No', 'OK', 'Retry', 'Yes']
  integer :: k
  if (value > 106) return
  k = value - 100
  button_code = ekmessagebox(trim(texts(k))//nul, box_types(k), icons(k), default_buttons(k))
  if (button_code >= 1 .and. button_code <= 7) &
    call reply_with(trim(buttons(button_code))//' button selected')
end subroutine

subroutine misc_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  select case (value)
  case (201)
    call eksettitle('New window title'//nul)
  case (203)
    call ekbusycursor()
  case (204)
    call ekremovebusycursor()
  end select
end subroutine

subroutine dialog_action(value, item)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  integer, intent(inout) :: item
  logical :: written
  select case (value)
  case (301)
    int_result = ekintdlg('Input an integer range -5 to 5, default -1'//nul, -5, 5, -1)
    write (msgbuf, '(A,I10,A1)') 'Integer=', int_result, nul
    call reply
  case (302)
    real_result = ekrealdlg('Input a real value range -5.0 to 5.5, default 1.33'//nul, -5.0, 5.5, 1.33)
    write (msgbuf, '(A,F10.3,A1)') 'Real=', real_result, nul
    call reply
  case (303)
    string_text = 'Initial value'//nul
    call ekstringdlg('Input a string of up to 20 chars'//nul, string_text, 20)
    write (msgbuf, '(A,A,A1)') 'String=', string_text, nul
    call reply
  case (304)
    animals = [character(len=30) :: 'Dogs'//nul, 'Cats'//nul, 'Fish'//nul, 'Horses'//nul]
    chosen_item = eklistboxdlg('Select animal'//nul, animals, 30, 4)
    write (msgbuf, '(A,I2,A1)') 'Chosen item number', chosen_item, nul
    call reply
  case (305)
    call write_item_list('DLGDATA.TMP', written)
    if (.not. written) return
    call ekfilelistboxdlg('Select item'//nul, 'DLGDATA.TMP'//nul, item, chosen_line_text, 30)
    write (msgbuf, '(A,I4,A,A30,A1)') 'Chosen item number=', item, ' text=', chosen_line_text, nul
    call reply
  case (306)
    call write_love_letter('DLGTEXT.TMP', written)
    if (.not. written) return
    call ektextdlg('DLGTEXT.TMP'//nul)
  end select
end subroutine

subroutine help_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  select case (value)
  case (401)
    call ekhelpcontents('EKAPI.HLP'//nul)
  case (402)
    call ekhelpindex('EKAPI.HLP'//nul)
  case (403)
    call ekabout()
  end select
end subroutine

subroutine common_dialog_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  select case (value)
  case (501)
    red = 1.0
    green = 1.0
    blue = 0.0
    dialog_result = ekcolourdlg(red, green, blue, custom_colours)
    write (msgbuf, '(A,L1,A,F4.2,A,F4.2,A,F4.2,A1)') 'Bool=', dialog_result /= 0, ' R=', red, &
      ' G=', green, ' B=', blue, nul
    call reply
  case (502)
    save_flag = 1
    file_name = 'NONE'//nul
    filter_descriptions = [character(len=50) :: 'Library Files (*.lib)'//nul, 'Object files (*.obj)'//nul, &
                           'All Files (*.*)'//nul]
    filter_patterns = [character(len=10) :: '*.lib'//nul, '*.obj'//nul, '*.*'//nul]
    dialog_result = ekfilename(save_flag, file_name, 256, 'File to save as'//nul, 'lib'//nul, &
                               'c:\MsDev\lib\'//nul, 3, filter_descriptions, 50, filter_patterns, 10)
    call reply_file_name
  case (503)
    save_flag = 0
    file_name = 'AUTOEXEC.BAT'//nul
    filter_descriptions(1:2) = [character(len=50) :: 'Batch (*.bat)'//nul, 'All Files (*.*)'//nul]
    filter_patterns(1:2) = [character(len=10) :: '*.bat'//nul, '*.*'//nul]
    dialog_result = ekfilename(save_flag, file_name, 256, 'File to open for reading'//nul, 'bat'//nul, &
                               'c:\'//nul, 2, filter_descriptions, 50, filter_patterns, 10)
    call reply_file_name
  end select
end subroutine

! The chosen path, cut after its 50th character, or that none was chosen.
subroutine reply_file_name
  use demo_state
  implicit none
  if (dialog_result /= 0) then
    write (msgbuf, '(A,A50,A1)') 'File name=', file_name, nul
    call reply
  else
    call reply_with('No file chosen')
  end if
end subroutine
