! Markers and a legend: three series of measurements, each with its own
! marker and colour, and a legend box that names them. A marker is one
! character of the marker font (Wingdings): 108 a disc, 110 a square,
! 117 a diamond; the table "Marker types" shows them all.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" markers_legend.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o markers_legend
!   ./markers_legend
!   QT_QPA_PLATFORM=offscreen ./markers_legend --script markers_legend.script

subroutine ekinistp
  use ekapi
  implicit none
  integer, parameter :: n = 12
  integer, parameter :: symbols(3) = [108, 110, 117]
  character(len=10), parameter :: names(3) = [character(len=10) :: 'north', 'centre', 'south']
  real :: x(n), y(n)
  integer :: i, series, handle
  call eksettitle('Markers and a legend')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 0.1, 0.25, 0.8)
  call eksetcolour(1, 3, 0.85, 0.1, 0.1)
  call eksetcolour(1, 4, 0.1, 0.6, 0.2)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetlinecolour(1)
  handle = ekpolyline(3, [40.0, 40.0, 600.0], [440.0, 40.0, 40.0])
  call eksetmarkersize(0.03)
  call eksettextcolour(1)
  call eksetcharheight(16.0)
  call eksettextalign(1, 0)
  do series = 1, 3
    x = [(40.0 + 40.0 * i, i = 1, n)]
    y = [(420.0 - 110.0 * series + 40.0 * sin(0.7 * i + series), i = 1, n)]
    call eksetmarkertype(symbols(series))
    call eksetmarkercolour(series + 1)
    handle = ekpolymarker(n, x, y)
    ! The legend's line for this series: its marker and its name.
    handle = ekpolymarker(1, [500.0], [460.0 - 24.0 * series])
    handle = ektext(516.0, 454.0 - 24.0 * series, trim(names(series)))
  end do
  handle = ekpolyline(5, [484.0, 620.0, 620.0, 484.0, 484.0], [372.0, 372.0, 446.0, 446.0, 372.0])
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  integer :: pulldown, item, value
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
