! Updates by handle: each ekpolyline, ekpolymarker and ekpolygon returns a
! handle, and the menu changes the recorded object through it (its colour,
! width or size) without drawing anything again.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" update_handles.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o update_handles
!   ./update_handles
!   QT_QPA_PLATFORM=offscreen ./update_handles --script update_handles.script

module shapes
  implicit none
  integer :: bars(3) = 0, curve = 0, dots = 0     ! the handles of segment 1
end module

subroutine ekinistp
  use ekapi
  use shapes
  implicit none
  integer :: k, pulldown, item
  real :: left
  call eksettitle('Updates by handle')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 0.1, 0.25, 0.8)
  call eksetcolour(1, 3, 0.85, 0.1, 0.1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetfillcolour(2)
  do k = 1, 3
    left = 80.0 + 180.0 * (k - 1)
    bars(k) = ekrectangle(left, left + 120.0, 60.0, 60.0 + 90.0 * k)
  end do
  call eksetlinecolour(1)
  curve = ekpolyline(4, [60.0, 240.0, 420.0, 600.0], [200.0, 330.0, 400.0, 440.0])
  call eksetmarkertype(108)
  call eksetmarkercolour(1)
  call eksetmarkersize(0.02)
  dots = ekpolymarker(4, [60.0, 240.0, 420.0, 600.0], [200.0, 330.0, 400.0, 440.0])
  call ekupdateworkstation(1, 1)
  pulldown = ekaddpulldown('&Change')
  item = ekaddmenuitem(pulldown, '&Middle bar red', 1)
  item = ekaddmenuitem(pulldown, '&Line wide and dashed', 2)
  item = ekaddmenuitem(pulldown, '&Dots larger and red', 3)
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  use shapes
  implicit none
  integer :: pulldown, item, value
  call ekselectsegment(1)                 ! a handle names an object of the current segment
  select case (value)
  case (1)
    call ekupdatepolygon(bars(2), 3)
  case (2)
    call ekupdateline(curve, 1, 5, 2)     ! line types count from 0 here: 1 is dashed
  case (3)
    call ekupdatemarker(dots, 0.04, 3)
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
