! A user program of the module that gives ekpolyline a count larger than the
! whole array it passes. Before that, two calls that pass no whole array go
! through as they always did: an array element that starts the points, and
! an array of assumed size handed on from a FORTRAN 77 style routine; and a
! section with a stride passes the elements it selects.
subroutine ekinistp
  call drawlines()
end subroutine

subroutine drawlines()
  use ekapi
  implicit none
  real :: xs(5), ys(5)
  integer :: k
  xs = [0.1, 0.3, 0.5, 0.7, 0.9]
  ys = [0.2, 0.8, 0.2, 0.8, 0.2]
  k = ekpolyline(3, xs(2), ys(2))
  call handon(5, xs, ys)
  k = ekpolyline(3, xs(1::2), ys(1::2))
  ! The refused call:
  k = ekpolyline(50, xs, ys)
end subroutine

subroutine handon(n, xs, ys)
  use ekapi
  implicit none
  integer :: n, k
  real :: xs(*), ys(*)
  k = ekpolyline(n, xs, ys)
end subroutine

subroutine eknewdoc
end subroutine
