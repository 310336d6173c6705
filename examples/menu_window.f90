! A first window with a menu: a title, a pulldown with a separator, a
! question in a message box, and a line of text that says what was picked.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" menu_window.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o menu_window
!   ./menu_window
!   QT_QPA_PLATFORM=offscreen ./menu_window --script menu_window.script

subroutine ekinistp
  use ekapi
  implicit none
  integer :: pulldown, item
  call eksettitle('First window')
  pulldown = ekaddpulldown('&Greetings')
  item = ekaddmenuitem(pulldown, '&Hello', 1)
  item = ekaddmenuitem(pulldown, 'Good &morning', 2)
  item = ekaddmenuitem(pulldown, 'SEPARATOR', 0)
  item = ekaddmenuitem(pulldown, '&Leave...', 3)
  call show('Pick an item of the Greetings menu.')
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer :: pulldown, item, value, answer
  select case (value)
  case (1)
    call show('Hello, world!')
  case (2)
    call show('Good morning!')
  case (3)
    answer = ekmessagebox('Say goodbye?', 5, 3, 1)   ! Yes and No, a question
    if (answer == 7) call show('Goodbye!')           ! 7 is Yes
  end select
end subroutine

! Replaces what the view shows by one line of text, centred.
subroutine show(text)
  use ekapi
  implicit none
  character(len=*), intent(in) :: text
  integer :: handle
  call ekclearworkstation(1, 1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)     ! colour 0, the background: white
  call eksetcolour(1, 1, 0.1, 0.25, 0.8)    ! colour 1: blue
  call eksettextcolour(1)
  call eksetcharheight(32.0)
  call eksettextalign(2, 0)
  handle = ektext(320.0, 230.0, text)
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekserial(storing)
  integer :: storing
end subroutine

subroutine ekexit
end subroutine
