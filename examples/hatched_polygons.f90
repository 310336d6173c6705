! Hatched polygons: a bar chart whose bars are filled with the six hatch
! styles and solid, each with an edge, over a triangle of light grey that
! shows the background between the hatch lines.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" hatched_polygons.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o hatched_polygons
!   ./hatched_polygons
!   QT_QPA_PLATFORM=offscreen ./hatched_polygons --script hatched_polygons.script

subroutine ekinistp
  use ekapi
  implicit none
  real, parameter :: heights(7) = [180.0, 260.0, 320.0, 240.0, 300.0, 200.0, 140.0]
  real :: left
  integer :: style, handle
  character(len=2) :: number
  call eksettitle('Hatched polygons')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 0.1, 0.25, 0.8)
  call eksetcolour(1, 3, 0.88, 0.88, 0.88)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  ! A solid polygon without an edge behind the bars.
  call eksetfillstyle(1)
  call eksetfillcolour(3)
  handle = ekpolygon(3, [20.0, 620.0, 620.0], [60.0, 60.0, 420.0], 0)
  call eksetlinecolour(1)
  call eksetfillcolour(2)
  call eksettextcolour(1)
  call eksetcharheight(16.0)
  call eksettextalign(2, 0)
  do style = 1, 7
    left = 40.0 + 82.0 * (style - 1)
    call eksetfillstyle(style)
    handle = ekpolygon(4, [left, left + 62.0, left + 62.0, left], &
                       [60.0, 60.0, 60.0 + heights(style), 60.0 + heights(style)], 1)
    write (number, '(i1)') style
    handle = ektext(left + 31.0, 36.0, 'style ' // trim(number))
  end do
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
