! A user program that draws one picture of everything the graphics kernel
! records, in four segments, each with its own viewport and window (0..100
! in x and y):
!   1 top left:     lines of the five types and four widths, clipped
!   2 top right:    the six hatches, a solid square and an edged polygon
!   3 bottom left:  markers and texts (horizontal, centred, vertical)
!   4 bottom right: a colour ramp from blue to yellow
! Colour table: 0 white (background), 1 black, 2 red, 3 blue, 4 green,
! 16..31 the ramp.

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  call eksettitle('Picture'//char(0))
  p = ekaddpulldown('&Draw'//char(0))
  k = ekaddmenuitem(p, '&Picture'//char(0), 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  implicit none
  integer, intent(inout) :: pulldown, item, value
  if (value == 1) call picture
end subroutine

subroutine picture
  use ekapi
  implicit none
  integer :: i
  call ekopengks
  call ekopenworkstation(1, 0, 1)
  call ekactivateworkstation(1)
  call ekclearworkstation(1, 0)
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 1.0, 0.0, 0.0)
  call eksetcolour(1, 3, 0.0, 0.0, 1.0)
  call eksetcolour(1, 4, 0.0, 0.6, 0.0)
  do i = 0, 15
    call eksetcolour(1, 16 + i, i / 15.0, i / 15.0, 1.0 - i / 15.0)
  end do
  call lines
  call polygons
  call markers_and_texts
  call ramp
  call ekupdateworkstation(1, 0)
end subroutine

subroutine area(segment, x0, x1, y0, y1)
  use ekapi
  implicit none
  integer, intent(in) :: segment
  real, intent(in) :: x0, x1, y0, y1
  call ekselectsegment(segment)
  call eksetviewport(1, x0, x1, y0, y1)
  call eksetwindow(1, 0.0, 100.0, 0.0, 100.0)
end subroutine

subroutine lines
  use ekapi
  implicit none
  real :: xs(2), ys(2)
  integer :: i, h
  call area(1, 0.0, 0.5, 0.375, 0.75)
  call eksetclipping(1)
  xs = (/ -50.0, 150.0 /)
  do i = 1, 5
    call eksetlinetype(i)
    call eksetlinewidth(1 + mod(i, 4))
    call eksetlinecolour(1 + mod(i, 4))
    ys = 15.0 * i + 5.0
    h = ekpolyline(2, xs, ys)
  end do
  ! The middle line (handle 5, after viewport, window and two lines) is drawn
  ! solid, one pixel wide, in blue: the clip test probes it.
  call ekupdateline(5, 0, 1, 3)
end subroutine

subroutine polygons
  use ekapi
  implicit none
  real :: xs(3), ys(3)
  integer :: style, h
  call area(2, 0.5, 1.0, 0.375, 0.75)
  call eksetclipping(0)
  do style = 2, 7
    call eksetfillstyle(style)
    call eksetfillcolour(3)
    h = ekrectangle(10.0 + 20.0 * mod(style, 2), 30.0 + 20.0 * mod(style, 2), &
                    10.0 + 12.0 * (style - 2), 20.0 + 12.0 * (style - 2))
  end do
  call eksetfillstyle(1)
  call eksetfillcolour(4)
  h = ekrectangle(70.0, 90.0, 10.0, 30.0)
  call ekupdatepolygon(h, 2)
  call eksetlinecolour(1)
  xs = (/ 70.0, 90.0, 80.0 /)
  ys = (/ 50.0, 50.0, 90.0 /)
  h = ekpolygon(3, xs, ys, 1)
end subroutine

subroutine markers_and_texts
  use ekapi
  implicit none
  real :: xs(4), ys(4)
  integer :: h
  call area(3, 0.0, 0.5, 0.0, 0.375)
  xs = (/ 10.0, 30.0, 50.0, 70.0 /)
  ys = 85.0
  call eksetmarkersize(0.04)
  call eksetmarkercolour(3)
  call eksetmarkertype(76)
  h = ekpolymarker(2, xs, ys)
  call eksetmarkertype(181)
  call eksetmarkercolour(2)
  h = ekpolymarker(2, xs(3:4), ys(3:4))
  call ekdefinefont('Arial'//char(0), 1)
  call eksetcharheight(8.0)
  call eksettextcolour(1)
  call eksettextalign(1, 4)
  h = ektext(5.0, 55.0, '  Horizontal'//char(0))
  call ekdefinefont('Times New Roman Bold'//char(0), 2)
  call eksettextalign(2, 4)
  call eksettextcolour(2)
  h = ektext(40.0, 30.0, 'Centred'//char(0))
  call eksettextfont(1, 1)
  call eksettextpath(3)
  call eksettextalign(1, 1)
  call eksettextcolour(4)
  h = ektext(90.0, 95.0, 'VERT'//char(0))
  call eksettextpath(0)
end subroutine

subroutine ramp
  use ekapi
  implicit none
  integer :: i, h
  call area(4, 0.5, 1.0, 0.0, 0.375)
  call eksetfillstyle(1)
  do i = 0, 15
    call eksetfillcolour(16 + i)
    h = ekrectangle(6.25 * i, 6.25 * (i + 1), 20.0, 80.0)
  end do
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  implicit none
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekserial(storing)
  implicit none
  integer :: storing
end subroutine

subroutine ekexit
end subroutine
