! Ordinary calls with default INTEGER and REAL variables. Compiled with
! -fdefault-integer-8 or -fdefault-real-8 they would pass 8-byte numbers to
! routines that read 4; the module must refuse them at compile time.
subroutine draw_square
  use ekapi
  implicit none
  real :: xs(5), ys(5), left, right
  integer :: n, workstation, handle
  xs = [0.0, 1.0, 1.0, 0.0, 0.0]
  ys = [0.0, 0.0, 1.0, 1.0, 0.0]
  left = 0.0
  right = 1.0
  n = 5
  workstation = 1
  call eksetwindow(workstation, left, right, left, right)
  handle = ekpolyline(n, xs, ys)
end subroutine
