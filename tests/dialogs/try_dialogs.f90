! A user program for trying the input dialogs by hand: each item of its
! "Dialogs" menu opens one dialog and then shows in a message box what came
! back. It writes the file it lists, dlgtry.txt, in the current folder.

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  call eksettitle('Try the dialogs'//char(0))
  call writesample()
  p = ekaddpulldown('&Dialogs'//char(0))
  k = ekaddmenuitem(p, '&Integer...'//char(0), 1)
  k = ekaddmenuitem(p, '&Real...'//char(0), 2)
  k = ekaddmenuitem(p, '&Text...'//char(0), 3)
  k = ekaddmenuitem(p, '&List...'//char(0), 4)
  k = ekaddmenuitem(p, 'List a &file...'//char(0), 5)
  k = ekaddmenuitem(p, '&View a file...'//char(0), 6)
end subroutine

! Short lines, blanks at both ends, and a line too long for one list line.
subroutine writesample
  implicit none
  integer :: u
  open(newunit=u, file='dlgtry.txt', status='replace', action='write')
  write(u, '(a)') 'Dogs'
  write(u, '(a)') '  Cats  '
  write(u, '(a)') repeat('0123456789', 15)
  write(u, '(a)') 'Fish'
  write(u, '(a)') 'Name      Legs  Sound'
  write(u, '(a)') 'Dog          4  woof'
  write(u, '(a)') 'Goose        2  honk'
  close(u)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer, intent(inout) :: pulldown, item, value
  character(len=20) :: text
  character(len=30) :: items(4)
  character(len=40) :: line
  character(len=160) :: msg
  integer :: n, index, button
  real :: x

  select case (value)
  case (1)
    n = ekintdlg('How many apples, from -5 to 5?'//char(0), -5, 5, -1)
    write(msg, '(a,i0)') 'ekintdlg returned ', n
  case (2)
    x = ekrealdlg('Scale factor, from 0.5 to 2.5?'//char(0), 0.5, 2.5, 1.0)
    write(msg, '(a,f0.3)') 'ekrealdlg returned ', x
  case (3)
    text = 'initial text'//char(0)
    call ekstringdlg('Your name, up to 20 characters?'//char(0), text, len(text))
    msg = 'ekstringdlg returned [' // text // ']'
  case (4)
    items(1) = 'Dogs'//char(0)
    items(2) = 'Cats'//char(0)
    items(3) = 'Fish'//char(0)
    items(4) = 'Horses'//char(0)
    n = eklistboxdlg('Which animal?'//char(0), items, len(items(1)), size(items))
    write(msg, '(a,i0)') 'eklistboxdlg returned ', n
  case (5)
    index = -1
    line = 'unchanged'
    call ekfilelistboxdlg('Pick a line of dlgtry.txt'//char(0), 'dlgtry.txt'//char(0), index, line, len(line))
    write(msg, '(a,i0,a,a,a)') 'ekfilelistboxdlg returned line ', index, ': [', line, ']'
  case (6)
    call ektextdlg('dlgtry.txt'//char(0))
    return
  case default
    return
  end select
  button = ekmessagebox(trim(msg)//char(0), 2, 2, 1)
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
