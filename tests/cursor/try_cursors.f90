! A user program for picking points with every cursor kind, continuously and
! through the locators. Each input it gets is shown in the window title (and
! so in the transcript). The world is 10000 by 7500 over the whole view; a
! grey rectangle and a diagonal give the bands something to cross.

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  call eksettitle('Try the cursors'//char(0))
  p = ekaddpulldown('&Continuous'//char(0))
  k = ekaddmenuitem(p, '&Cross hair'//char(0), 1)
  k = ekaddmenuitem(p, '&Box'//char(0), 2)
  k = ekaddmenuitem(p, 'C&ircle'//char(0), 3)
  k = ekaddmenuitem(p, '&Line'//char(0), 4)
  k = ekaddmenuitem(p, '&Fixed box'//char(0), 5)
  k = ekaddmenuitem(p, '&Digitise'//char(0), 6)
  k = ekaddmenuitem(p, 'Mode &7'//char(0), 7)
  k = ekaddmenuitem(p, 'Mode -&1'//char(0), 8)
  k = ekaddmenuitem(p, '&Off'//char(0), 9)
  k = ekaddmenuitem(p, 'Circle &42'//char(0), 11)
  k = ekaddmenuitem(p, 'Box &99'//char(0), 12)
  k = ekaddmenuitem(p, '&Redraw'//char(0), 13)
  p = ekaddpulldown('&Locate'//char(0))
  k = ekaddmenuitem(p, '&Point'//char(0), 21)
  k = ekaddmenuitem(p, '&Box'//char(0), 22)
  k = ekaddmenuitem(p, '&Circle'//char(0), 23)
  k = ekaddmenuitem(p, '&Line'//char(0), 24)
  k = ekaddmenuitem(p, '&Fixed box'//char(0), 25)
  k = ekaddmenuitem(p, '&Digitise 3'//char(0), 26)
  k = ekaddmenuitem(p, 'Digitise &0'//char(0), 27)
  k = ekaddmenuitem(p, 'Digitise &1000'//char(0), 28)
  call drawpicture()
end subroutine

subroutine drawpicture
  use ekapi
  implicit none
  real :: xs(2), ys(2)
  integer :: h
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 4, 0.0, 0.6, 0.0)
  call eksetcolour(1, 8, 0.6, 0.6, 0.6)
  call ekclearworkstation(1, 1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 10000.0, 0.0, 7500.0)
  call eksetfillcolour(8)
  call eksetfillstyle(1)
  h = ekrectangle(2000.0, 6000.0, 1500.0, 4500.0)
  xs = (/ 0.0, 10000.0 /)
  ys = (/ 0.0, 7500.0 /)
  call eksetlinecolour(4)
  h = ekpolyline(2, xs, ys)
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer, intent(inout) :: pulldown, item, value
  real :: params(2), x1, y1, x2, y2, r, xs(1000), ys(1000)
  integer :: n, m
  character(len=200) :: msg

  params = (/ 1000.0, 500.0 /)
  select case (value)
  case (1:6)
    call ekcursormode(1, value, params, 10 * value)
  case (7)
    call ekcursormode(1, 7, params, 0)
  case (8)
    call ekcursormode(1, -1, params, 0)
  case (9)
    call ekcursormode(1, 0, params, 0)
  case (11)
    call ekcursormode(1, 3, params, 42)
  case (12)
    call ekcursormode(1, 2, params, 99)
  case (13)
    call ekupdateworkstation(1, 1)
  case (21)
    call eklocatepoint(1, x1, y1)
    write(msg, '(a,2(1x,f0.3))') 'point', x1, y1
    call eksettitle(trim(msg)//char(0))
  case (22)
    call eklocatebox(1, x1, y1, x2, y2)
    write(msg, '(a,4(1x,f0.3))') 'box', x1, y1, x2, y2
    call eksettitle(trim(msg)//char(0))
  case (23)
    call eklocatecircle(1, x1, y1, r)
    write(msg, '(a,3(1x,f0.3))') 'circle', x1, y1, r
    call eksettitle(trim(msg)//char(0))
  case (24)
    call eklocateline(1, x1, y1, x2, y2)
    write(msg, '(a,4(1x,f0.3))') 'line', x1, y1, x2, y2
    call eksettitle(trim(msg)//char(0))
  case (25)
    x1 = 5000.0
    y1 = 5000.0
    x2 = 2000.0
    y2 = 1000.0
    call eklocatefixedbox(1, x1, y1, x2, y2)
    write(msg, '(a,4(1x,f0.3))') 'fixedbox', x1, y1, x2, y2
    call eksettitle(trim(msg)//char(0))
  case (26:28)
    if (value == 26) m = 3
    if (value == 27) m = 0
    if (value == 28) m = 1000
    xs = -1.0
    ys = -1.0
    m = ekdigitise(1, xs, ys, m, n)
    write(msg, '(a,2(1x,i0),4(1x,f0.3))') 'digitise', m, n, xs(1), ys(1), xs(max(n, 1)), xs(min(n + 1, 1000))
    call eksettitle(trim(msg)//char(0))
  end select
end subroutine

! Shows the input; value 42 asks for 7 next time, value 99 switches cursor
! input off and then still writes its arguments.
subroutine ekcursor(kind, n, xs, ys, radius, value)
  use ekapi
  implicit none
  integer, intent(inout) :: kind, n, value
  real, intent(inout) :: xs(n), ys(n), radius
  real :: params(2)
  character(len=200) :: msg
  integer :: i

  write(msg, '(a,3(1x,i0),1x,f0.3)') 'cursor', kind, n, value, radius
  do i = 1, min(n, 3)
    write(msg, '(a,2(1x,f0.3))') trim(msg), xs(i), ys(i)
  end do
  call eksettitle(trim(msg)//char(0))
  if (value == 42) value = 7
  if (value == 99) then
    params = 0.0
    call ekcursormode(1, 0, params, 0)
    value = 5
    kind = 0
    radius = 1.0
  end if
end subroutine

subroutine ekserial(storing)
  integer, intent(inout) :: storing
end subroutine

subroutine ekexit
end subroutine
