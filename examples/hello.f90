! A small user program: one pulldown whose items answer with message boxes.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more); build your own the same way:
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" hello.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o hello
!   ./hello
!   QT_QPA_PLATFORM=offscreen ./hello --script hello.script

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  call eksettitle('Hello EkAPI'//char(0))
  p = ekaddpulldown('&Hello'//char(0))
  k = ekaddmenuitem(p, '&Greet'//char(0), 1)
  k = ekaddmenuitem(p, 'SEPARATOR'//char(0), 0)
  k = ekaddmenuitem(p, '&Ask'//char(0), 2)
  k = ekaddmenuitem(p, '&About...'//char(0), 3)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer, intent(inout) :: pulldown, item, value
  integer :: answer
  select case (value)
  case (1)
    answer = ekmessagebox('Hello from FORTRAN!'//char(0), 2, 2, 1)
  case (2)
    answer = ekmessagebox('Do you like it?'//char(0), 5, 3, 1)
    if (answer == 7) then
      answer = ekmessagebox('Glad to hear it.'//char(0), 2, 2, 1)
    else
      answer = ekmessagebox('Sorry to hear that.'//char(0), 2, 1, 1)
    end if
  case (3)
    call ekabout()
  end select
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
