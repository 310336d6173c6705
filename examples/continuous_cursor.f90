! Continuous cursor input: once ekcursormode has started a cursor, every
! box or line the user drags calls EKCURSOR with its points, and the
! program keeps drawing until another mode is chosen. The value given to
! ekcursormode comes back with each input, here the colour to draw in.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" continuous_cursor.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o continuous_cursor
!   ./continuous_cursor
!   QT_QPA_PLATFORM=offscreen ./continuous_cursor --script continuous_cursor.script

subroutine ekinistp
  use ekapi
  implicit none
  integer :: pulldown, item
  call eksettitle('Continuous cursor')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.1, 0.25, 0.8)
  call eksetcolour(1, 2, 0.85, 0.1, 0.1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetlinewidth(2)
  pulldown = ekaddpulldown('&Draw')
  item = ekaddmenuitem(pulldown, '&Blue boxes', 1)
  item = ekaddmenuitem(pulldown, '&Red lines', 2)
  item = ekaddmenuitem(pulldown, '&Stop', 3)
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer :: pulldown, item, value
  real :: unused(2) = 0.0
  select case (value)
  case (1)
    call ekcursormode(1, 2, unused, 1)      ! mode 2, box; value: colour 1
  case (2)
    call ekcursormode(1, 4, unused, 2)      ! mode 4, straight line; value: colour 2
  case (3)
    call ekcursormode(1, 0, unused, 0)      ! any other mode: input off
  end select
end subroutine

! Each finished input, with the points in world coordinates.
subroutine ekcursor(kind, n, xs, ys, radius, value)
  use ekapi
  implicit none
  integer :: kind, n, value, handle
  real :: xs(*), ys(*), radius
  call ekselectsegment(1)
  call eksetlinecolour(value)
  if (kind == 2) then
    handle = ekpolyline(5, [xs(1), xs(2), xs(2), xs(1), xs(1)], [ys(1), ys(1), ys(2), ys(2), ys(1)])
  else if (kind == 4) then
    handle = ekpolyline(2, xs, ys)
  end if
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekserial(storing)
  integer :: storing
end subroutine

subroutine ekexit
end subroutine
