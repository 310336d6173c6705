! The two text files that the list and viewer dialogs show, written into the
! working directory with CR LF line ends and left there. A file that cannot
! be written is reported and its dialog is not opened: the dialog would show
! an older file or nothing, and the program must not stop.

subroutine write_item_list(name, written)
  implicit none
  character(len=*), intent(in) :: name
  logical, intent(out) :: written
  character(len=8) :: line
  integer :: unit, status, i
  call open_text_file(name, unit, written)
  if (.not. written) return
  status = 0
  do i = 1, 100
    write (line, '(A,I4)') 'Item', i
    if (status == 0) write (unit, iostat=status) line//achar(13)//achar(10)
  end do
  call close_text_file(name, unit, status, written)
end subroutine

subroutine write_love_letter(name, written)
  implicit none
  character(len=*), intent(in) :: name
  logical, intent(out) :: written
  character(len=2), parameter :: crlf = achar(13)//achar(10)
  integer :: unit, status
  call open_text_file(name, unit, written)
  if (.not. written) return
  write (unit, iostat=status) 'Yes'//crlf//'  I love'//crlf//'    you'//crlf//'      too!!!!'//crlf
  if (status == 0) write (unit, iostat=status) 'O yes I do'//crlf
  call close_text_file(name, unit, status, written)
end subroutine

! Bytes as they are, so that each line ends exactly with CR LF.
subroutine open_text_file(name, unit, opened)
  implicit none
  character(len=*), intent(in) :: name
  integer, intent(out) :: unit
  logical, intent(out) :: opened
  integer :: status
  open (newunit=unit, file=name, access='stream', form='unformatted', status='replace', &
        action='write', iostat=status)
  opened = status == 0
  if (.not. opened) call report_unwritable(name)
end subroutine

subroutine close_text_file(name, unit, write_status, written)
  implicit none
  character(len=*), intent(in) :: name
  integer, intent(in) :: unit, write_status
  logical, intent(out) :: written
  integer :: status
  close (unit, iostat=status)
  written = write_status == 0 .and. status == 0
  if (.not. written) call report_unwritable(name)
end subroutine

subroutine report_unwritable(name)
  use ekapi
  implicit none
  character(len=*), intent(in) :: name
  integer :: answer
  answer = ekmessagebox('Cannot write '//name//' in the working directory'//char(0), 2, 1, 1)
end subroutine
