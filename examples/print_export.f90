! Printing and export: a small chart that File Print sends to a printer or
! a PDF file, and that a script also writes as a PDF page, an SVG drawing
! and a PNG picture. The chart is drawn for every new or loaded document,
! so "./print_export -p chart.eka" prints a document saved with File Save
! As without showing the window (EKINISTP is not called then).
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" print_export.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o print_export
!   ./print_export
!   QT_QPA_PLATFORM=offscreen ./print_export --script print_export.script

subroutine ekinistp
  use ekapi
  implicit none
  call eksettitle('Printing and export')
end subroutine

subroutine eknewdoc
  call draw_chart
end subroutine

subroutine ekserial(storing)
  integer :: storing
  if (storing == 0) call draw_chart
end subroutine

subroutine draw_chart
  use ekapi
  implicit none
  real, parameter :: shares(4) = [0.4, 0.3, 0.2, 0.1]
  real, parameter :: pi = 3.14159265
  real :: start, xs(42), ys(42)
  integer :: k, i, handle
  call ekclearworkstation(1, 1)
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 0.1, 0.25, 0.8)
  call eksetcolour(1, 3, 0.85, 0.1, 0.1)
  call eksetcolour(1, 4, 0.1, 0.6, 0.2)
  call eksetcolour(1, 5, 0.95, 0.75, 0.1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetlinecolour(1)
  call eksetfillstyle(1)
  ! A pie of four slices, each a polygon of 40 steps round its arc.
  start = 0.0
  do k = 1, 4
    xs(1) = 320.0
    ys(1) = 230.0
    do i = 0, 40
      xs(i + 2) = 320.0 + 170.0 * cos(start + 2.0 * pi * shares(k) * i / 40.0)
      ys(i + 2) = 230.0 + 170.0 * sin(start + 2.0 * pi * shares(k) * i / 40.0)
    end do
    call eksetfillcolour(k + 1)
    handle = ekpolygon(42, xs, ys, 1)
    start = start + 2.0 * pi * shares(k)
  end do
  call eksettextcolour(1)
  call eksetcharheight(24.0)
  call eksettextalign(2, 0)
  handle = ektext(320.0, 440.0, 'Shares printed as they are shown')
  call ekupdateworkstation(1, 1)
end subroutine

subroutine ekmenu(pulldown, item, value)
  integer :: pulldown, item, value
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekexit
end subroutine
