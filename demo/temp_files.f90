! The two text files that the list and viewer dialogs show, written into the
! working directory with CR LF line ends and left there. A file that cannot
! be written is reported and its dialog is not opened: the dialog would show
! an older file or nothing, and the program must not stop. On a full disk
! gfortran reports neither the short write nor the failing close, so the
! size of the file on disk is checked too.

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
  call close_text_file(name, unit, status, 100 * (len(line) + 2), written)
end subroutine

subroutine write_love_letter(name, written)
  implicit none
  character(len=*), intent(in) :: name
  logical, intent(out) :: written
  character(len=2), parameter :: crlf = achar(13)//achar(10)
  character(len=*), parameter :: verse = 'Yes'//crlf//'  I love'//crlf//'    you'//crlf//'      too!!!!'//crlf
  character(len=*), parameter :: answer = 'O yes I do'//crlf
  integer :: unit, status
  call open_text_file(name, unit, written)
  if (.not. written) return
  write (unit, iostat=status) verse
  if (status == 0) write (unit, iostat=status) answer
  call close_text_file(name, unit, status, len(verse) + len(answer), written)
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

! Written only when every write and the close went well and the file holds
! all `expected_size` bytes.
subroutine close_text_file(name, unit, write_status, expected_size, written)
  implicit none
  character(len=*), intent(in) :: name
  integer, intent(in) :: unit, write_status, expected_size
  logical, intent(out) :: written
  integer :: status, size_on_disk
  close (unit, iostat=status)
  size_on_disk = -1
  inquire (file=name, size=size_on_disk)
  written = write_status == 0 .and. status == 0 .and. size_on_disk == expected_size
  if (.not. written) call report_unwritable(name)
end subroutine

subroutine report_unwritable(name)
  use ekapi
  implicit none
  character(len=*), intent(in) :: name
  integer :: answer
  answer = ekmessagebox('Cannot write '//name//' in the working directory'//char(0), 2, 1, 1)
end subroutine
