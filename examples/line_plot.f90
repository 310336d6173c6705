! A line plot with axes and labels: sin x and cos x from 0 to 2 pi. The
! frame, ticks and labels are drawn in the view's pixels; the curves in a
! world window that is the data's own range, clipped to the frame.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" line_plot.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o line_plot
!   ./line_plot
!   QT_QPA_PLATFORM=offscreen ./line_plot --script line_plot.script

subroutine ekinistp
  use ekapi
  implicit none
  integer, parameter :: n = 121
  real, parameter :: pi = 3.14159265
  real :: x(n), px, py
  integer :: i, handle
  character(len=8) :: number
  call eksettitle('Line plot')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)       ! background: white
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)       ! frame and text: black
  call eksetcolour(1, 2, 0.1, 0.25, 0.8)      ! sin: blue
  call eksetcolour(1, 3, 0.85, 0.1, 0.1)      ! cos: red
  ! Segment 1: the frame from (80, 60) to (600, 420) pixels, ticks, labels.
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetlinecolour(1)
  call eksettextcolour(1)
  handle = ekpolyline(5, [80.0, 600.0, 600.0, 80.0, 80.0], [60.0, 60.0, 420.0, 420.0, 60.0])
  call eksetcharheight(14.0)
  call eksettextalign(2, 1)                   ! centred, hanging from the top
  do i = 0, 6
    px = 80.0 + 520.0 * i / (2.0 * pi)
    handle = ekpolyline(2, [px, px], [60.0, 66.0])
    write (number, '(i1)') i
    handle = ektext(px, 52.0, trim(number))
  end do
  call eksettextalign(3, 0)                   ! right end on the baseline
  do i = -1, 1
    py = 240.0 + 150.0 * i
    handle = ekpolyline(2, [80.0, 86.0], [py, py])
    write (number, '(f4.1)') real(i)
    handle = ektext(72.0, py - 5.0, trim(number))
  end do
  call eksettextalign(2, 0)
  call eksetcharheight(18.0)
  handle = ektext(340.0, 440.0, 'sin x (blue, solid) and cos x (red, dashed)')
  handle = ektext(340.0, 16.0, 'x')
  ! Segment 2: the curves, in the data's coordinates, clipped to the frame.
  call ekselectsegment(2)
  call eksetviewport(2, 80.0 / 640.0, 600.0 / 640.0, 60.0 / 640.0, 420.0 / 640.0)
  call eksetwindow(2, 0.0, 2.0 * pi, -1.2, 1.2)
  call eksetclipping(1)
  x = [(2.0 * pi * i / (n - 1), i = 0, n - 1)]
  call eksetlinewidth(2)
  call eksetlinecolour(2)
  handle = ekpolyline(n, x, sin(x))
  call eksetlinetype(2)
  call eksetlinecolour(3)
  handle = ekpolyline(n, x, cos(x))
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
