! A locator and each band kind: every item of the Locate menu waits for the
! mouse with one locator, eklocatepoint to ekdigitise, and draws what it
! returned. While the button is held each kind shows its band: a box, a
! circle, a line, a box of fixed size, a polyline through every point.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" locator_bands.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o locator_bands
!   ./locator_bands
!   QT_QPA_PLATFORM=offscreen ./locator_bands --script locator_bands.script

subroutine ekinistp
  use ekapi
  implicit none
  character(len=10), parameter :: kinds(6) = [character(len=10) :: '&Point', '&Box', '&Circle', &
      '&Line', '&Fixed box', '&Digitise']
  integer :: k, pulldown, item
  call eksettitle('Locators')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.1, 0.25, 0.8)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)    ! world units are pixels, y upwards
  call eksetlinecolour(1)
  call eksetlinewidth(2)
  call eksetmarkercolour(1)
  call eksetmarkersize(0.03)
  call eksetmarkertype(171)                      ! a star
  pulldown = ekaddpulldown('&Locate')
  do k = 1, 6
    item = ekaddmenuitem(pulldown, trim(kinds(k)), k)
  end do
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer :: pulldown, item, value, k, handle, n
  real :: x1, y1, x2, y2, r, xs(500), ys(500)
  real, parameter :: pi = 3.14159265
  select case (value)
  case (1)
    call eklocatepoint(1, x1, y1)
    handle = ekpolymarker(1, [x1], [y1])
  case (2)
    call eklocatebox(1, x1, y1, x2, y2)
    handle = ekpolyline(5, [x1, x2, x2, x1, x1], [y1, y1, y2, y2, y1])
  case (3)
    call eklocatecircle(1, x1, y1, r)
    xs(1:61) = [(x1 + r * cos(2 * pi * k / 60), k = 0, 60)]
    ys(1:61) = [(y1 + r * sin(2 * pi * k / 60), k = 0, 60)]
    handle = ekpolyline(61, xs, ys)
  case (4)
    call eklocateline(1, x1, y1, x2, y2)
    handle = ekpolyline(2, [x1, x2], [y1, y2])
  case (5)
    x1 = 0.0                                     ! in: the size, 80 by 50
    y1 = 0.0
    x2 = 80.0
    y2 = 50.0
    call eklocatefixedbox(1, x1, y1, x2, y2)     ! out: where the user put it
    call eksetfillcolour(1)
    handle = ekrectangle(x1, x2, y1, y2)
  case (6)
    n = ekdigitise(1, xs, ys, size(xs), n)
    handle = ekpolyline(n, xs, ys)
  end select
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
