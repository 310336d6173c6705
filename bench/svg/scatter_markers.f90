! A scatter plot as plotting code makes it: EKAPI_BENCH_MARKERS single-point
! markers (a million unless it says otherwise), each an object of its own,
! in two colours and two marker types, at places of a fixed pseudo-random
! sequence, so that every run draws the same plot. Scatter > Plot (value 1)
! records them; bench/svg/measure.sh then writes them as an SVG.

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  p = ekaddpulldown('&Scatter'//char(0))
  k = ekaddmenuitem(p, '&Plot'//char(0), 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  implicit none
  integer, intent(inout) :: pulldown, item, value
  if (value == 1) call plot
end subroutine

integer function marker_count()
  implicit none
  character(len=32) :: text
  integer :: status
  marker_count = 1000000
  call get_environment_variable('EKAPI_BENCH_MARKERS', text, status=status)
  if (status == 0) read(text, *) marker_count
end function

subroutine plot
  use ekapi
  implicit none
  integer, external :: marker_count
  integer(8) :: seed
  integer :: i, h, n
  real :: x(1), y(1)

  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.6)
  call eksetcolour(1, 2, 0.8, 0.0, 0.0)
  call ekclearworkstation(1, 0)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 100.0, 0.0, 75.0)
  call eksetmarkersize(0.01)
  n = marker_count()
  seed = 12345
  do i = 1, n
    ! The two halves of the plot differ in colour and type, as two data
    ! series would.
    if (i == 1 .or. i == n / 2 + 1) then
      call eksetmarkercolour(merge(1, 2, i == 1))
      call eksetmarkertype(merge(76, 181, i == 1))
    end if
    seed = mod(seed * 1103515245_8 + 12345_8, 2147483648_8)
    x(1) = real(seed) / 2147483648.0 * 100.0
    seed = mod(seed * 1103515245_8 + 12345_8, 2147483648_8)
    y(1) = real(seed) / 2147483648.0 * 75.0
    h = ekpolymarker(1, x, y)
  end do
  call ekupdateworkstation(1, 0)
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  implicit none
  integer, intent(inout) :: kind, n, value
  real, intent(inout) :: xs(n), ys(n), radius
end subroutine

subroutine ekserial(storing)
  implicit none
  integer, intent(inout) :: storing
end subroutine

subroutine ekexit
end subroutine
