! The actions of the graphics menu set: seven drawings, the three updates by
! handle, the continuous cursor modes and the locators. Each drawing empties
! every segment and records into one segment of its own, so the display
! shows one drawing at a time; the locators add to segment 41 without
! emptying anything.

! Empties every segment and records from now on into segment S.
subroutine begin_segment(segment)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: segment
  call ekclearworkstation(ws, 1)
  call ekselectsegment(segment)
end subroutine

subroutine end_drawing
  use ekapi
  use demo_state
  implicit none
  call ekupdateworkstation(ws, 1)
end subroutine

! A horizontal line at height Y from X1 to X2, in colour 6.
subroutine hline(x1, x2, y)
  use ekapi
  implicit none
  real, intent(in) :: x1, x2, y
  real, save :: lxs(2) = 0.0, lys(2) = 0.0
  integer, save :: handle = 0
  call eksetlinetype(1)
  call eksetlinewidth(1)
  call eksetlinecolour(6)
  lxs = [x1, x2]
  lys = [y, y]
  handle = ekpolyline(2, lxs, lys)
end subroutine

! A vertical line at X from Y1 to Y2, in colour 7.
subroutine vline(y1, y2, x)
  use ekapi
  implicit none
  real, intent(in) :: y1, y2, x
  real, save :: lxs(2) = 0.0, lys(2) = 0.0
  integer, save :: handle = 0
  call eksetlinetype(1)
  call eksetlinewidth(1)
  call eksetlinecolour(7)
  lxs = [x, x]
  lys = [y1, y2]
  handle = ekpolyline(2, lxs, lys)
end subroutine

! The whole drawing area, 10000 by 7500 world units, not clipped: the ground
! of the cursor and locator drawings, with a line every 1000 units.
subroutine grid
  use ekapi
  implicit none
  integer :: j
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(0)
  do j = 1, 7
    call hline(0.0, 10000.0, 1000.0 * j)
  end do
  do j = 1, 9
    call vline(0.0, 7500.0, 1000.0 * j)
  end do
end subroutine

subroutine drawing_action(value)
  implicit none
  integer, intent(in) :: value
  select case (value)
  case (602)
    call draw_lines
  case (603)
    call draw_markers
  case (604)
    call draw_text
  case (605)
    call draw_centred_text
  case (606)
    call draw_vertical_text
  case (607)
    call draw_polygons
  case (608)
    call draw_colour_palette
  end select
end subroutine

! Four closed saw-tooth lines in the lower left quarter, line types, widths
! and colours 1 to 4.
subroutine draw_lines
  use ekapi
  use demo_state
  implicit none
  real :: base
  integer :: i, k
  call begin_segment(1)
  call eksetviewport(0, 0.0, 0.5, 0.0, 0.375)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(1)
  base = 1000.0
  ifirst = 0
  do k = 1, 4
    base = base + 500.0
    do i = 1, 10
      xs(i) = 500.0 * i + 3000.0
      if (mod(i, 2) == 1) then
        ys(i) = base - 1000.0
      else
        ys(i) = base + 1000.0
      end if
    end do
    xs(10) = xs(1)
    ys(10) = ys(1)
    call eksetlinetype(k)
    call eksetlinewidth(k)
    call eksetlinecolour(k)
    last_handle = ekpolyline(10, xs, ys)
    if (ifirst == 0) ifirst = last_handle
  end do
  call end_drawing
  call eksetlinewidth(1)
end subroutine

! The 256 characters of the marker font on a 16 by 16 grid of lines.
subroutine draw_markers
  use ekapi
  use demo_state
  implicit none
  integer :: i, j, marker_code
  call begin_segment(22)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(1)
  do i = 1, 16
    call hline(500.0, 8000.0, 300.0 * i)
  end do
  do j = 1, 16
    call vline(300.0, 4800.0, 450.0 * j)
  end do
  call eksetmarkercolour(4)
  call eksetmarkersize(0.02)
  ifirst = 0
  marker_code = 0
  do i = 1, 16
    do j = 1, 16
      call eksetmarkertype(marker_code)
      marker_code = marker_code + 1
      xs(1) = 450.0 * j
      ys(1) = 300.0 * i
      last_handle = ekpolymarker(1, xs, ys)
      if (ifirst == 0) ifirst = last_handle
    end do
  end do
  call end_drawing
end subroutine

! Four texts in the upper right quarter: two start at the vertical line, two
! end there.
subroutine draw_text
  use ekapi
  use demo_state
  implicit none
  real :: height
  integer :: k
  call begin_segment(23)
  call eksetviewport(0, 0.5, 1.0, 0.375, 0.75)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(1)
  height = 1000.0
  call eksettextfont(1, 0)
  call eksetcharwidth(0.5)
  call vline(50.0, 7000.0, 2000.0)
  do k = 1, 4
    call hline(0.0, 5000.0, height)
    call eksettextcolour(k)
    call eksetcharheight(200.0 * k)
    call eksettextpath(0)
    if (k <= 2) then
      call eksettextalign(1, 4)
    else
      call eksettextalign(3, 4)
    end if
    last_handle = ektext(2000.0, height, 'HORIZONTAL'//nul)
    height = height + 500.0
  end do
  call end_drawing
end subroutine

subroutine draw_centred_text
  use ekapi
  use demo_state
  implicit none
  real :: height
  integer :: k
  call begin_segment(24)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetclipping(1)
  height = 1000.0
  call eksettextfont(1, 0)
  call eksetcharwidth(0.5)
  call vline(50.0, 7000.0, 5000.0)
  do k = 1, 4
    call hline(0.0, 10000.0, height)
    call eksettextcolour(k)
    call eksetcharheight(100.0 * k)
    call eksettextpath(0)
    call eksettextalign(2, 4)
    last_handle = ektext(5000.0, height, 'CENTRED'//nul)
    height = height + 1000.0
  end do
  call end_drawing
end subroutine

! Four texts stacked downwards, in a window of 100 by 75 units.
subroutine draw_vertical_text
  use ekapi
  use demo_state
  implicit none
  real :: position
  integer :: k
  call begin_segment(25)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 100.0, 0.0, 75.0)
  call eksetclipping(1)
  position = 10.0
  call eksettextfont(1, 0)
  call eksetcharwidth(0.5)
  call hline(0.0, 80.0, 50.0)
  do k = 1, 4
    call vline(0.0, 70.0, position)
    call eksettextcolour(k)
    call eksetcharheight(real(k))
    call eksettextpath(3)
    call eksettextalign(1, 1)
    last_handle = ektext(position, 50.0, 'VERTICAL'//nul)
    position = position + 10.0
  end do
  call end_drawing
end subroutine

! A frame round the viewport, a filled rectangle, a triangle without edge and
! a hatched triangle with its edge.
subroutine draw_polygons
  use ekapi
  use demo_state
  implicit none
  call ekupdateworkstation(ws, 1)
  call begin_segment(26)
  call eksetclipping(0)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(0, 0.0, 1.0, 0.0, 1.0)
  call eksetlinetype(1)
  call eksetlinewidth(1)
  call eksetlinecolour(2)
  xs(1:5) = [0.0, 0.0, 1.0, 1.0, 0.0]
  ys(1:5) = [0.0, 1.0, 1.0, 0.0, 0.0]
  last_handle = ekpolyline(5, xs, ys)
  call eksetwindow(0, 0.0, 10000.0, 0.0, 7500.0)
  call eksetfillstyle(1)
  call eksetfillcolour(4)
  ifirst = ekrectangle(500.0, 9500.0, 500.0, 7500.0)
  call eksetfillstyle(1)
  call eksetfillcolour(6)
  xs(1:4) = [0.0, 10000.0, 7500.0, 0.0]
  ys(1:4) = [0.0, 4000.0, 2000.0, 0.0]
  last_handle = ekpolygon(4, xs, ys, 0)
  call eksetfillstyle(4)
  call eksetfillcolour(5)
  call eksetlinecolour(3)
  xs(1:4) = [1000.0, 5000.0, 8000.0, 1000.0]
  ys(1:4) = [2000.0, 7000.0, 3000.0, 2000.0]
  last_handle = ekpolygon(4, xs, ys, 1)
  call end_drawing
end subroutine

! Colours 0 to 127 as unit squares, 16 to a row, after loading the ramp
! into entries 8 to 127. The window is one square short in each direction,
! so the last column and the top row stand beyond it.
subroutine draw_colour_palette
  use ekapi
  use demo_state
  implicit none
  real :: r, g, b
  integer :: entry, row, column, colour
  call ekupdateworkstation(ws, 1)
  call begin_segment(29)
  call eksetclipping(0)
  call eksetviewport(0, 0.0, 1.0, 0.0, 0.5)
  do entry = 8, 127
    call ramp_colour(entry, r, g, b)
    call eksetcolour(ws, entry, r, g, b)
  end do
  call eksetwindow(0, 0.0, 15.0, 0.0, 7.0)
  call eksetfillstyle(1)
  colour = 0
  do row = 1, 8
    do column = 1, 16
      call eksetfillcolour(colour)
      colour = colour + 1
      last_handle = ekrectangle(real(column - 1), real(column), real(row - 1), real(row))
    end do
  end do
  call end_drawing
end subroutine

! The ramp from violet-blue through magenta and orange to yellow: straight
! between the rows below, so that red and green never fall and blue never
! rises. Each component is a level 0 to 255 over 255, to six decimals.
subroutine ramp_colour(entry, r, g, b)
  implicit none
  integer, intent(in) :: entry
  real, intent(out) :: r, g, b
  integer, parameter :: rows = 17
  integer, parameter :: entries(rows) = [8, 18, 28, 38, 46, 47, 55, 62, 63, 70, 80, 90, 100, 108, 109, 118, 127]
  integer, parameter :: reds(rows) = [56, 146, 186, 214, 230, 232, 245, 254, 255, 255, 255, 255, 255, 255, 255, &
                                      255, 255]
  integer, parameter :: greens(rows) = [0, 0, 0, 0, 0, 23, 65, 88, 91, 111, 138, 163, 188, 208, 211, 233, 255]
  integer, parameter :: blues(rows) = [254, 247, 237, 225, 213, 212, 198, 185, 183, 168, 144, 114, 75, 15, 0, &
                                       0, 0]
  integer :: j
  j = 1
  do while (j < rows - 1 .and. entry > entries(j + 1))
    j = j + 1
  end do
  r = level(reds)
  g = level(greens)
  b = level(blues)
contains
  real function level(levels)
    integer, intent(in) :: levels(rows)
    real :: along
    along = real(entry - entries(j)) / real(entries(j + 1) - entries(j))
    level = real(nint(1.0e6 * nint(levels(j) + along * (levels(j + 1) - levels(j))) / 255.0)) / 1.0e6
  end function
end subroutine

! Each Update item changes the drawing of the previous command only: after
! any other command its handles may name other objects, so it does nothing.
subroutine update_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  integer :: k
  if (value == 612 .and. lastvalue == 602) then
    do k = 1, 4
      call ekupdateline(ifirst + k - 1, 5 - k, 1, 5 - k)
    end do
    call end_drawing
    call eksetlinewidth(1)
  end if
  if (value == 613 .and. lastvalue == 603) then
    call eksetmarkercolour(4)
    do k = ifirst, ifirst + 255
      call ekupdatemarker(k, 0.01, 6)
    end do
    call end_drawing
  end if
  if (value == 617 .and. lastvalue == 607) then
    do k = 1, 3
      call ekupdatepolygon(ifirst + k - 1, k)
    end do
    call end_drawing
  end if
end subroutine

! A grid in segment 31, then a continuous cursor whose results EKCURSOR
! records there.
subroutine cursor_mode_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  integer :: mode
  cursor_parameters = [0.0, 0.0]
  call begin_segment(31)
  call grid
  call end_drawing
  if (value > 706) return
  mode = value - 700
  if (value == 705) cursor_parameters = [1000.0, 500.0]
  cursor_value = value
  call ekcursormode(ws, mode, cursor_parameters, cursor_value)
end subroutine

! Another grid in segment 41, then one input of the item's kind, drawn
! there. Nothing is emptied, so earlier results stay on the display.
subroutine locator_action(value)
  use ekapi
  use demo_state
  implicit none
  integer, intent(in) :: value
  integer :: placed
  call ekselectsegment(41)
  call grid
  call eksetlinetype(1)
  call eksetlinewidth(1)
  call eksetlinecolour(1)
  select case (value)
  case (801)
    call eklocatepoint(ws, x1, y1)
    call eksetmarkercolour(2)
    call eksetmarkersize(0.02)
    call eksetmarkertype(76)
    last_handle = ekpolymarker(1, [x1], [y1])
  case (802)
    call eklocatebox(ws, x1, y1, x2, y2)
    call eksetfillstyle(1)
    call eksetfillcolour(2)
    last_handle = ekrectangle(x1, x2, y1, y2)
  case (803)
    call eklocatecircle(ws, x1, y1, radius)
    call eksetmarkercolour(2)
    call eksetmarkertype(181)
    call eksetmarkersize(radius * 2.0 / 10000.0)
    last_handle = ekpolymarker(1, [x1], [y1])
  case (804)
    call eklocateline(ws, x1, y1, x2, y2)
    last_handle = ekpolyline(2, [x1, x2], [y1, y2])
  case (805)
    x1 = 0.0
    y1 = 0.0
    x2 = 1000.0
    y2 = 500.0
    call eklocatefixedbox(ws, x1, y1, x2, y2)
    call eksetfillstyle(1)
    call eksetfillcolour(2)
    last_handle = ekrectangle(x1, x2, y1, y2)
  case (806)
    point_count = ekdigitise(ws, xs, ys, 1000, placed)
    last_handle = ekpolyline(point_count, xs, ys)
  end select
  call end_drawing
end subroutine
