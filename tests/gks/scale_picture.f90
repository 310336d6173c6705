! A user program for the tests of scale: one picture, and everything the
! program can read back, shown in its title (and so in the transcript). The
! scripts make the view 800 by 600; the window 0..100 by 0..75 then maps a
! world unit to about 8 pixels. Colour table: 0 white (background), 1 black,
! 2 red, 3 green, 4 blue.
! World (x, y) lands on pixel (rnd(8 x), trunc(601 - 8 y - 0.5)):
!   red markers                   y = 68 (row 56), x = 20, 50, 80
!   red line three pixels wide    y = 60 (row 120), x = 10..90
!   black line one pixel wide     y = 52 (row 184), x = 10..90
!   a black text and a blue slanted line, y = 43..49 (rows 200..270)
!   green horizontal hatch        x = 10..40, y = 10..40 (rows 280..520)
!   blue diagonal cross hatch     x = 50..80, y = 10..40
!   a blue line of one point, nine pixels wide, at x = 95, y = 70 (760, 40)

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  p = ekaddpulldown('&Scale'//char(0))
  k = ekaddmenuitem(p, '&Picture'//char(0), 1)
  k = ekaddmenuitem(p, 'P&robe'//char(0), 2)
  k = ekaddmenuitem(p, '&Locate box'//char(0), 3)
  k = ekaddmenuitem(p, '&Box cursor'//char(0), 4)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer, intent(inout) :: pulldown, item, value
  real :: params(2), x1, y1, x2, y2
  character(len=200) :: msg

  select case (value)
  case (1)
    call picture
  case (2)
    call probe
  case (3)
    call eklocatebox(1, x1, y1, x2, y2)
    write(msg, '(a,4(1x,f0.3))') 'box', x1, y1, x2, y2
    call eksettitle(trim(msg)//char(0))
  case (4)
    params = 0.0
    call ekcursormode(1, 2, params, 4)
  end select
end subroutine

subroutine picture
  use ekapi
  implicit none
  real :: xs(3), ys(3)
  integer :: h
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 1.0, 0.0, 0.0)
  call eksetcolour(1, 3, 0.0, 0.6, 0.0)
  call eksetcolour(1, 4, 0.0, 0.0, 1.0)
  call ekclearworkstation(1, 0)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 100.0, 0.0, 75.0)

  xs(1:2) = (/ 10.0, 90.0 /)
  ys(1:2) = 60.0
  call eksetlinewidth(3)
  call eksetlinecolour(2)
  h = ekpolyline(2, xs, ys)
  ys(1:2) = 52.0
  call eksetlinewidth(1)
  call eksetlinecolour(1)
  h = ekpolyline(2, xs, ys)

  call eksetfillstyle(6)
  call eksetfillcolour(3)
  call eksetlinecolour(3)
  h = ekrectangle(10.0, 40.0, 10.0, 40.0)
  call eksetfillstyle(4)
  call eksetfillcolour(4)
  call eksetlinecolour(4)
  h = ekrectangle(50.0, 80.0, 10.0, 40.0)

  xs = (/ 50.0, 70.0, 90.0 /)
  ys = (/ 43.0, 49.0, 44.0 /)
  h = ekpolyline(3, xs, ys)
  call eksetcharheight(4.0)
  call eksettextcolour(1)
  h = ektext(12.0, 44.0, 'Scale 1:1'//char(0))
  xs = (/ 20.0, 50.0, 80.0 /)
  ys = 68.0
  call eksetmarkersize(0.03)
  call eksetmarkercolour(2)
  call eksetmarkertype(76)
  h = ekpolymarker(3, xs, ys)
  call eksetlinewidth(9)
  call eksetlinecolour(4)
  h = ekpolyline(1, (/ 95.0 /), (/ 70.0 /))
  call eksetlinewidth(1)
  call ekupdateworkstation(1, 0)
end subroutine

! The display's size, mapped points and pixels of each figure, a pixel set
! and read back, and the pixels at the view's edge.
subroutine probe
  use ekapi
  use iso_c_binding, only: c_short
  implicit none
  integer :: w, h, colours, rgb, i
  real :: xs(4), ys(4)
  integer(c_short) :: ixs(4), iys(4), index, x, y
  character(len=400) :: msg

  call ekinqdisplay(w, h, colours)
  write(msg, '(a,3(1x,i0))') 'display', w, h, colours
  xs = (/ 10.0, 90.0, 25.0, 65.0 /)
  ys = (/ 60.0, 52.0, 25.0, 25.0 /)
  call ekworldtodevice(4_c_short, xs, ys, ixs, iys)
  do i = 1, 4
    write(msg, '(a,2(1x,i0))') trim(msg), ixs(i), iys(i)
  end do
  ! Pixels across the red line, the black line, and down both boxes.
  do i = -3, 3
    call ekgetpixelworld(1, 50.0, 60.0 + 0.125 * i, 0, rgb)
    write(msg, '(a,1x,z0)') trim(msg), rgb
  end do
  do i = -2, 2
    call ekgetpixelworld(1, 50.0, 52.0 + 0.125 * i, 0, rgb)
    write(msg, '(a,1x,z0)') trim(msg), rgb
  end do
  do i = 0, 11
    call ekgetpixelworld(1, 25.0, 25.0 + 0.125 * i, 0, rgb)
    write(msg, '(a,1x,z0)') trim(msg), rgb
    call ekgetpixelworld(1, 65.0 + 0.125 * i, 25.0, 0, rgb)
    write(msg, '(a,1x,z0)') trim(msg), rgb
  end do
  x = 400
  y = 20
  call eksetpixel(x, y, 2_c_short)
  do i = -1, 1
    x = int(400 + i, c_short)
    call ekgetpixel(x, y, index)
    write(msg, '(a,1x,i0)') trim(msg), index
  end do
  ! The last pixel of an 800 by 600 view, and one just below it.
  x = 799
  y = 599
  call ekgetpixel(x, y, index)
  write(msg, '(a,1x,i0)') trim(msg), index
  x = 600
  y = 600
  call ekgetpixel(x, y, index)
  write(msg, '(a,1x,i0)') trim(msg), index
  call eksettitle(trim(msg)//char(0))
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  use ekapi
  implicit none
  integer, intent(inout) :: kind, n, value
  real, intent(inout) :: xs(n), ys(n), radius
  character(len=200) :: msg
  write(msg, '(a,2(1x,i0),4(1x,f0.3))') 'cursor', kind, n, xs(1), ys(1), xs(n), ys(n)
  call eksettitle(trim(msg)//char(0))
end subroutine

subroutine ekserial(storing)
  integer, intent(inout) :: storing
end subroutine

subroutine ekexit
end subroutine
