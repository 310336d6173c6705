! Start-up, the menu dispatch and the two menu sets of the demonstration:
! the Windows menu set (message boxes, dialogs, help) and the graphics menu
! set (drawings, continuous cursors, locators). Swapping to the graphics set
! opens and sets up the graphics system; swapping back closes it.

subroutine ekinistp
  use ekapi
  implicit none
  integer :: pulldown, item, value
  call eksettitle('EKAPI'//char(0))
  pulldown = 0
  item = 0
  value = 1
  call ekmenu(pulldown, item, value)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekexit
end subroutine

! Only the value chooses the action. The pulldown and item arguments are the
! routine's scratch: they take the results of the menu-building calls, and
! "List box from file" receives its chosen line number in the item argument.
subroutine ekmenu(pulldown, item, value)
  use demo_state
  implicit none
  integer, intent(inout) :: pulldown, item, value
  nul = char(0)
  if (value == 1) call build_windows_menus(pulldown, item)
  if (value == 2) call build_graphics_menus(pulldown, item)
  if (value == 51 .or. value == 61 .or. value == 62) call popup_action(value, item)
  if (value >= 101 .and. value <= 198) call message_box_action(value)
  if (value == 201 .or. value == 203 .or. value == 204) call misc_action(value)
  if (value >= 301 .and. value <= 306) call dialog_action(value, item)
  if (value >= 401 .and. value <= 403) call help_action(value)
  if (value >= 501 .and. value <= 503) call common_dialog_action(value)
  if (value >= 602 .and. value <= 608) call drawing_action(value)
  if (value == 612 .or. value == 613 .or. value == 617) call update_action(value)
  if (value >= 700 .and. value <= 789) call cursor_mode_action(value)
  if (value >= 800 .and. value <= 889) call locator_action(value)
  lastvalue = value
end subroutine

! One pulldown with its items, in order.
subroutine add_pulldown(pulldown, item, title, count, labels, values)
  use ekapi
  use demo_state, only: nul
  implicit none
  integer, intent(inout) :: pulldown, item
  integer, intent(in) :: count
  character(len=*), intent(in) :: title, labels(count)
  integer, intent(in) :: values(count)
  integer :: k
  pulldown = ekaddpulldown(title//nul)
  do k = 1, count
    item = ekaddmenuitem(pulldown, trim(labels(k))//nul, values(k))
  end do
end subroutine

subroutine build_windows_menus(pulldown, item)
  use ekapi
  use demo_state
  implicit none
  integer, intent(inout) :: pulldown, item
  character(len=45) :: labels(6)
  call ekremoveallpulldowns()
  labels(1:2) = [character(len=45) :: 'Swap to graphics menus', 'Display popup menu']
  call add_pulldown(pulldown, item, 'Menus', 2, labels(1:2), [2, 51])
  labels = [character(len=45) :: 'Abort Retry Ignore/ Exclamation / Ignore', 'OK / Information', &
            'OK Cancel / Question / Cancel', 'Retry Cancel / Stop / Retry', 'Yes No', 'Yes No Cancel']
  call add_pulldown(pulldown, item, 'DialogBox', 6, labels, [101, 102, 103, 104, 105, 106])
  labels(1:3) = [character(len=45) :: 'Window title', 'Busy cursor', 'Remove busy cursor']
  call add_pulldown(pulldown, item, 'Misc', 3, labels(1:3), [201, 203, 204])
  labels = [character(len=45) :: 'Integer', 'Real', 'String', 'List box', 'List box from file', &
            'Display text file']
  call add_pulldown(pulldown, item, 'Dialogs', 6, labels, [301, 302, 303, 304, 305, 306])
  labels(1:3) = [character(len=45) :: 'Colour', 'Save file name', 'Open file name']
  call add_pulldown(pulldown, item, 'Common Dialogs', 3, labels(1:3), [501, 502, 503])
  labels(1:3) = [character(len=45) :: 'Help Contents', 'Help Index', 'About']
  call add_pulldown(pulldown, item, 'Help', 3, labels(1:3), [401, 402, 403])

  ! Closing empties every segment but repaints nothing: without the update
  ! the last drawing would stay on the screen of a closed graphics system.
  if (gksopen /= 0) then
    gksopen = 0
    call ekclearworkstation(1, 1)
    call ekdeactivateworkstation(1)
    call ekcloseworkstation(1)
    call ekclosegks()
    call ekupdateworkstation(1, 1)
  end if
end subroutine

subroutine build_graphics_menus(pulldown, item)
  use ekapi
  use demo_state
  implicit none
  integer, intent(inout) :: pulldown, item
  character(len=45) :: labels(10)
  integer :: index
  call ekremoveallpulldowns()
  labels(1:1) = [character(len=45) :: 'Swap to Windows menus']
  call add_pulldown(pulldown, item, 'Menus', 1, labels(1:1), [1])
  labels = [character(len=45) :: 'Lines', 'Update lines', 'Markers', 'Update markers', 'Text', &
            'Centred text', 'Vertical text', 'Polygons', 'Update polygons', 'Colour palette']
  call add_pulldown(pulldown, item, 'GKS', 10, labels, [602, 612, 603, 613, 604, 605, 606, 607, 617, 608])
  labels(1:7) = [character(len=45) :: 'None, disable', 'Cross hair', 'Box cursor', 'Circle', &
                 'Straight line', 'Fixed size box', 'Digitise line']
  call add_pulldown(pulldown, item, 'Cursor Mode', 7, labels(1:7), [700, 701, 702, 703, 704, 705, 706])
  labels(1:6) = [character(len=45) :: 'One cross hair', 'One box cursor', 'One circle', &
                 'One straight line', 'One fixed size box', 'Digitise one line']
  call add_pulldown(pulldown, item, 'Locator', 6, labels(1:6), [801, 802, 803, 804, 805, 806])

  ws = 1
  call ekopengks()
  call ekopenworkstation(10, 1, 2)
  call ekactivateworkstation(10)
  call ekselectsegment(1)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(1)

  ! Grey background, the seven primaries, and yellow up to entry 236.
  call eksetcolour(ws, 0, 0.5, 0.5, 0.5)
  call eksetcolour(ws, 1, 0.0, 0.0, 1.0)
  call eksetcolour(ws, 2, 0.0, 1.0, 0.0)
  call eksetcolour(ws, 3, 0.0, 1.0, 1.0)
  call eksetcolour(ws, 4, 1.0, 0.0, 0.0)
  call eksetcolour(ws, 5, 1.0, 0.0, 1.0)
  call eksetcolour(ws, 6, 1.0, 1.0, 0.0)
  call eksetcolour(ws, 7, 1.0, 1.0, 1.0)
  do index = 8, 236
    call eksetcolour(ws, index, 1.0, 1.0, 0.0)
  end do

  call ekdefinefont('Arial Bold'//nul, 1)
  call eksetmarkerfont('Wingdings'//nul)
  gksopen = 1
end subroutine
