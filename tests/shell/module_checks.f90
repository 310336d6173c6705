! A user program that uses the module with texts that do not fit the usual
! contract: texts without CHAR(0) (going in, and the initial text of a
! dialog), and lengths larger than the variable a
! text comes back in. The variables sit in COMMON before other data, where
! reading or writing past them shows.
subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  p = ekaddpulldown('&Check'//char(0))
  k = ekaddmenuitem(p, '&Unended'//char(0), 1)
  k = ekaddmenuitem(p, '&String'//char(0), 2)
  k = ekaddmenuitem(p, '&File name'//char(0), 3)
  k = ekaddmenuitem(p, 'File &line'//char(0), 4)
  k = ekaddmenuitem(p, 'String &fits'//char(0), 5)
  k = ekaddmenuitem(p, 'String &unended'//char(0), 6)
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer, intent(inout) :: pulldown, item, value
  ! Five and seven characters with no NUL, followed by 'XYZ' and a NUL.
  character(len=5) :: title
  character(len=7) :: message
  character(len=4) :: tail
  common /unended/ title, message, tail
  ! Ten characters (and two that align what follows), then eight integers
  ! that a 40-character write would blank.
  character(len=10) :: answer
  character(len=2) :: pad
  integer :: after(8)
  common /held/ answer, pad, after
  character(len=100) :: path
  character(len=30) :: descs(1), patterns(1)
  character(len=60) :: report
  integer :: k, index
  answer = 'abc'//char(0)
  after = 7
  select case (value)
  case (1)
    title = 'Hello'
    message = 'Goodbye'
    tail = 'XYZ'//char(0)
    call eksettitle(title)
    k = ekmessagebox(message, 2, 2, 1)
  case (2)
    call ekstringdlg('Name?'//char(0), answer, 40)
  case (3)
    path = 'NONE'//char(0)
    descs(1) = 'All files'//char(0)
    patterns(1) = '*'//char(0)
    k = ekfilename(0, path, 256, 'Open'//char(0), ''//char(0), ''//char(0), 1, descs, 30, patterns, 30)
  case (4)
    call ekfilelistboxdlg('Line?'//char(0), 'lines.txt'//char(0), index, answer, 11)
  case (5)
    call ekstringdlg('Name?'//char(0), answer, len(answer))
  case (6)
    ! An initial text without CHAR(0), blank-padded.
    answer = 'Bob'
    call ekstringdlg('Name?', answer, len(answer))
  end select
  write (report, '(a,a,a,8i2)') '[', answer, ']', after
  k = ekmessagebox(trim(report)//char(0), 2, 2, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  implicit none
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekserial(storing)
  implicit none
  integer :: storing
end subroutine

subroutine ekexit
end subroutine
