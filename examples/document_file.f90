! A document saved and re-opened: the program's data (a row of coloured
! squares) lives in a module; EKSERIAL writes it to the document file on
! File Save and reads it back on File Open, in the same order, and
! EKNEWDOC starts an empty document.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" document_file.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o document_file
!   ./document_file
!   QT_QPA_PLATFORM=offscreen ./document_file --script document_file.script

module squares
  implicit none
  integer, parameter :: most = 10
  integer :: count = 0
  real :: shades(most)                    ! the grey of each square, 0.0 to 0.9
end module

subroutine ekinistp
  use ekapi
  implicit none
  integer :: pulldown, item
  call eksettitle('Document file')
  pulldown = ekaddpulldown('&Squares')
  item = ekaddmenuitem(pulldown, '&Add a square', 1)
end subroutine

subroutine eknewdoc
  use squares
  implicit none
  count = 0
  call draw_squares
end subroutine

subroutine ekmenu(pulldown, item, value)
  use squares
  implicit none
  integer :: pulldown, item, value
  if (count < most) then
    count = count + 1
    shades(count) = 0.1 * (count - 1)
  end if
  call draw_squares
end subroutine

subroutine ekserial(storing)
  use ekapi
  use squares
  implicit none
  integer :: storing
  call ekserialint(count)                 ! the same calls for both ways: 1 saves, 0 loads
  call ekserialrealarray(shades, count)
  if (storing == 0) call draw_squares
end subroutine

subroutine draw_squares
  use ekapi
  use squares
  implicit none
  integer :: k, handle
  call ekclearworkstation(1, 1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetcolour(1, 0, 1.0, 1.0, 0.9)
  call eksetfillstyle(1)
  do k = 1, count
    call eksetcolour(1, k, shades(k), shades(k), 1.0)
    call eksetfillcolour(k)
    handle = ekrectangle(60.0 * k - 20.0, 60.0 * k + 30.0, 200.0, 250.0)
  end do
  call ekupdateworkstation(1, 1)
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekexit
end subroutine
