! The pictures of the reference manual, drawn by EkAPI itself: a user program
! with one menu item per picture. manual_pictures.script picks each item and
! takes a snapshot, during the build, so the manual always shows what the
! library draws. World coordinates are view pixels: x 0 to 640, y 0 to 480
! upwards.

module picture_tools
  use ekapi
  implicit none
  integer, parameter :: ws = 1
  ! Colour indices of the pictures' own palette.
  integer, parameter :: white = 0, black = 1, red = 2, blue = 3, grey = 4, light = 5
contains

  ! Clears the display, sets the pixel mapping and a white ground.
  subroutine begin_picture(own_palette)
    logical, intent(in) :: own_palette
    call ekclearworkstation(ws, 1)
    call ekselectsegment(1)
    call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
    call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
    call eksetclipping(0)
    if (own_palette) then
      call eksetcolour(ws, white, 1.0, 1.0, 1.0)
      call eksetcolour(ws, black, 0.0, 0.0, 0.0)
      call eksetcolour(ws, red, 0.85, 0.1, 0.1)
      call eksetcolour(ws, blue, 0.1, 0.25, 0.8)
      call eksetcolour(ws, grey, 0.55, 0.55, 0.55)
      call eksetcolour(ws, light, 0.9, 0.9, 0.9)
    end if
    call eksetlinetype(1)
    call eksetlinewidth(1)
    call eksettextfont(1, 0)
    call eksettextpath(0)
    call eksettextalign(1, 0)
    call eksetcharwidth(0.0)
  end subroutine

  subroutine label(x, y, text, height, colour)
    real, intent(in) :: x, y, height
    character(len=*), intent(in) :: text
    integer, intent(in) :: colour
    integer :: handle
    call eksetcharheight(height)
    call eksettextcolour(colour)
    handle = ektext(x, y, text)
  end subroutine

  subroutine line(x1, y1, x2, y2)
    real, intent(in) :: x1, y1, x2, y2
    real :: xs(2), ys(2)
    integer :: handle
    xs = [x1, x2]
    ys = [y1, y2]
    handle = ekpolyline(2, xs, ys)
  end subroutine

  ! A small cross in red at a reference point.
  subroutine cross(x, y)
    real, intent(in) :: x, y
    call eksetlinetype(1)
    call eksetlinewidth(1)
    call eksetlinecolour(red)
    call line(x - 6.0, y, x + 6.0, y)
    call line(x, y - 6.0, x, y + 6.0)
  end subroutine

  ! A light grid, every 40 pixels: the ground under the cursor bands.
  subroutine ground
    integer :: i
    call eksetlinecolour(light)
    do i = 1, 15
      call line(40.0 * i, 0.0, 40.0 * i, 480.0)
    end do
    do i = 1, 11
      call line(0.0, 40.0 * i, 640.0, 40.0 * i)
    end do
  end subroutine

  subroutine finish_picture
    call ekupdateworkstation(ws, 1)
  end subroutine
end module picture_tools

subroutine ekinistp
  use ekapi
  implicit none
  integer :: p, k
  integer, parameter :: count = 11
  character(len=20), parameter :: labels(count) = [character(len=20) :: 'Colours', 'Lines', 'Fills', &
      'Markers', 'Alignment', 'Box cursor', 'Circle cursor', 'Line cursor', 'Fixed box cursor', &
      'Digitise cursor', 'Fonts']
  call eksettitle('Manual pictures')
  p = ekaddpulldown('Pictures')
  do k = 1, count
    p = ekaddmenuitem(1, trim(labels(k)), k)
  end do
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  use picture_tools
  implicit none
  integer, intent(inout) :: pulldown, item, value
  real :: fixed_box(2) = [120.0, 80.0]
  select case (value)
  case (1)
    call draw_colours
  case (2)
    call draw_lines
  case (3)
    call draw_fills
  case (4)
    call draw_markers
  case (5)
    call draw_alignment
  case (6:10)
    call begin_picture(.true.)
    call ground
    call finish_picture
    call ekcursormode(ws, value - 4, fixed_box, 0)
  case (11)
    call draw_fonts
  end select
end subroutine

! The default colour table, as a new document has it: 16 rows of 16.
subroutine draw_colours
  use picture_tools
  implicit none
  integer :: i, row, column, handle
  real :: x, y
  character(len=3) :: number
  call begin_picture(.false.)
  call eksetfillstyle(1)
  do i = 0, 255
    row = i / 16
    column = mod(i, 16)
    x = 40.0 * column
    y = 480.0 - 30.0 * (row + 1)
    call eksetfillcolour(i)
    handle = ekrectangle(x, x + 40.0, y, y + 30.0)
    write (number, '(i3)') i
    if (i < 128) then
      call label(x + 6.0, y + 9.0, adjustl(number), 13.0, 255)
    else
      call label(x + 6.0, y + 9.0, adjustl(number), 13.0, 0)
    end if
  end do
  call finish_picture
end subroutine

! The five line types at width 1, then widths 1 to 5 solid and dashed.
subroutine draw_lines
  use picture_tools
  implicit none
  character(len=14), parameter :: names(5) = [character(len=14) :: '1 solid', '2 dash', '3 dot', &
      '4 dash-dot', '5 dash-dot-dot']
  integer :: k
  real :: y
  character(len=12) :: text
  call begin_picture(.true.)
  call label(20.0, 450.0, 'eksetlinetype', 16.0, black)
  do k = 1, 5
    y = 420.0 - 34.0 * (k - 1)
    call label(20.0, y - 5.0, trim(names(k)), 14.0, black)
    call eksetlinetype(k)
    call eksetlinewidth(1)
    call eksetlinecolour(blue)
    call line(170.0, y, 620.0, y)
  end do
  call label(20.0, 220.0, 'eksetlinewidth', 16.0, black)
  do k = 1, 5
    y = 190.0 - 34.0 * (k - 1)
    write (text, '(a,i1)') 'width ', k
    call label(20.0, y - 5.0, trim(text), 14.0, black)
    call eksetlinewidth(k)
    call eksetlinecolour(blue)
    call eksetlinetype(1)
    call line(170.0, y, 380.0, y)
    call eksetlinetype(2)
    call line(410.0, y, 620.0, y)
  end do
  call eksetlinewidth(1)
  call eksetlinetype(1)
  call finish_picture
end subroutine

! Solid fill and the six hatch styles, each with an edge.
subroutine draw_fills
  use picture_tools
  implicit none
  integer :: style, handle
  real :: x, y, xs(5), ys(5)
  character(len=8) :: text
  call begin_picture(.true.)
  do style = 1, 8
    x = 20.0 + 155.0 * mod(style - 1, 4)
    y = 260.0 - 220.0 * ((style - 1) / 4)
    xs = [x, x + 135.0, x + 135.0, x, x]
    ys = [y, y, y + 150.0, y + 150.0, y]
    call eksetfillstyle(style)
    call eksetfillcolour(blue)
    call eksetlinecolour(black)
    handle = ekpolygon(5, xs, ys, 1)
    if (style == 8) then
      text = 'other'
    else
      write (text, '(a,i1)') 'style ', style
    end if
    call label(x, y - 22.0, trim(text), 15.0, black)
  end do
  call finish_picture
end subroutine

! The characters 32 to 255 of the default marker font, each with its code
! centred under it, so that no glyph is read against its neighbour's code.
subroutine draw_markers
  use picture_tools
  implicit none
  integer :: code, row, column, handle
  real :: x(1), y(1)
  character(len=3) :: number
  call begin_picture(.true.)
  call eksetmarkersize(0.026)
  call eksetmarkercolour(blue)
  call eksettextalign(2, 1)
  do code = 32, 255
    row = (code - 32) / 16
    column = mod(code - 32, 16)
    x(1) = 20.0 + 40.0 * column
    y(1) = 462.0 - 34.0 * row
    call eksetmarkertype(code)
    handle = ekpolymarker(1, x, y)
    write (number, '(i3)') code
    call label(x(1), y(1) - 10.0, adjustl(number), 10.0, grey)
  end do
  call eksettextalign(1, 0)
  call finish_picture
end subroutine

! One face name of the font table in each of the ten fonts, drawn with
! the face it names; font 10, with the symbol character set, draws Greek.
subroutine draw_fonts
  use picture_tools
  implicit none
  character(len=28), parameter :: faces(10) = [character(len=28) :: 'Arial', 'Arial Bold', &
      'Arial Italic', 'Times New Roman', 'Times New Roman Bold Italic', 'Courier New', 'System', &
      'MS Sans Serif', 'Helvetica', 'Symbol']
  integer :: k
  real :: y
  character(len=3) :: number
  call begin_picture(.true.)
  do k = 1, 10
    y = 446.0 - 46.0 * (k - 1)
    write (number, '(i2)') k
    call eksettextfont(7, 0)
    call label(40.0, y, adjustl(number), 16.0, grey)
    call ekdefinefont(trim(faces(k)), k)
    if (k == 10) then
      call label(80.0, y, 'abgdeqlmpsw ABGDQLPSW', 24.0, black)
      call eksettextfont(7, 0)
      call label(420.0, y, '(Symbol)', 16.0, grey)
    else
      call label(80.0, y, trim(faces(k)) // ': AaBbGg 0123', 24.0, black)
    end if
  end do
  call eksettextfont(1, 0)
  call finish_picture
end subroutine

! Each horizontal and vertical alignment, the reference point in red; and a
! vertical text.
subroutine draw_alignment
  use picture_tools
  implicit none
  integer :: h, v
  real :: x, y
  integer, parameter :: verticals(2) = [1, 0]
  character(len=20) :: text
  call begin_picture(.true.)
  call label(80.0, 450.0, 'vertical 1 (top)', 15.0, grey)
  call label(330.0, 450.0, 'vertical 0 (baseline)', 15.0, grey)
  do h = 1, 3
    do v = 1, 2
      x = 160.0 + 250.0 * (v - 1)
      y = 390.0 - 130.0 * (h - 1)
      call eksetlinecolour(light)
      call line(x - 110.0, y, x + 110.0, y)
      call line(x, y - 40.0, x, y + 40.0)
      call eksettextalign(h, verticals(v))
      write (text, '(a,i1,a,i1)') 'Align ', h, ', ', verticals(v)
      call label(x, y, trim(text), 24.0, black)
      call cross(x, y)
    end do
  end do
  call eksettextalign(1, 0)
  call label(20.0, 15.0, 'horizontal 1 left, 2 centre, 3 right (one row each)', 14.0, grey)
  call eksettextpath(3)
  call eksettextalign(2, 1)
  call label(580.0, 400.0, 'Path 3', 22.0, black)
  call cross(580.0, 400.0)
  call eksettextpath(0)
  call eksettextalign(1, 0)
  call finish_picture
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
