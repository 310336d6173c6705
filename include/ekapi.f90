! EkAPI interface module: type-checked interfaces for FORTRAN 90 callers.
! FORTRAN 77 code that declares nothing links and runs without it.
! Text arguments are passed as CHARACTER; end them with CHAR(0).
module ekapi
  implicit none
  interface
    ! ---- Menus ----
    integer function ekaddpulldown(label)
      character(len=*), intent(in) :: label
    end function
    integer function ekaddmenuitem(pulldown, label, value)
      integer, intent(in) :: pulldown, value
      character(len=*), intent(in) :: label
    end function
    subroutine ekclearpulldown(pulldown)
      integer, intent(in) :: pulldown
    end subroutine
    subroutine ekremoveallpulldowns()
    end subroutine
    integer function ekaddpopupitem(label, value)
      character(len=*), intent(in) :: label
      integer, intent(in) :: value
    end function
    subroutine ekclearpopup()
    end subroutine
    subroutine ekdisplaypopup()
    end subroutine

    ! ---- Message box, file name, colour, help, title, busy cursor ----
    integer function ekmessagebox(text, boxtype, icon, defbutton)
      character(len=*), intent(in) :: text
      integer, intent(in) :: boxtype, icon, defbutton
    end function
    integer function ekfilename(save, name, namelen, title, defext, initdir, nfilters, &
                                descs, desclen, patterns, patlen)
      integer, intent(in) :: save, namelen, nfilters, desclen, patlen
      character(len=*), intent(inout) :: name
      character(len=*), intent(in) :: title, defext, initdir
      character(len=*), intent(in) :: descs(*), patterns(*)
    end function
    integer function ekcolourdlg(red, green, blue, custom)
      real, intent(inout) :: red, green, blue
      integer, intent(inout) :: custom(16)
    end function
    subroutine ekhelpcontents(helpfile)
      character(len=*), intent(in) :: helpfile
    end subroutine
    subroutine ekhelpindex(helpfile)
      character(len=*), intent(in) :: helpfile
    end subroutine
    subroutine eksettitle(title)
      character(len=*), intent(in) :: title
    end subroutine
    subroutine ekabout()
    end subroutine
    subroutine ekbusycursor()
    end subroutine
    subroutine ekremovebusycursor()
    end subroutine

    ! ---- Document transfers (only from within EKSERIAL) ----
    ! buffer: n bytes of any variable or array, of any type
    subroutine ekserialbytes(buffer, n)
!GCC$ ATTRIBUTES NO_ARG_CHECK :: buffer
      type(*), intent(inout) :: buffer(*)
      integer, intent(in) :: n
    end subroutine
    subroutine ekserialint(value)
      integer, intent(inout) :: value
    end subroutine
    subroutine ekserialreal(value)
      real, intent(inout) :: value
    end subroutine
    subroutine ekserialintarray(values, n)
      integer, intent(in) :: n
      integer, intent(inout) :: values(*)
    end subroutine
    subroutine ekserialrealarray(values, n)
      integer, intent(in) :: n
      real, intent(inout) :: values(*)
    end subroutine

    ! ---- Graphics ----
    ! Workstation identifiers, transformation numbers and flags marked
    ! "not read" are accepted for the GKS shape of the calls.
    subroutine ekopengks()
    end subroutine
    subroutine ekclosegks()
    end subroutine
    subroutine ekopenworkstation(ws, connection, wstype)
      integer, intent(in) :: ws, connection, wstype
    end subroutine
    subroutine ekcloseworkstation(ws)
      integer, intent(in) :: ws
    end subroutine
    subroutine ekactivateworkstation(ws)
      integer, intent(in) :: ws
    end subroutine
    subroutine ekdeactivateworkstation(ws)
      integer, intent(in) :: ws
    end subroutine
    subroutine ekclearworkstation(ws, flag)
      integer, intent(in) :: ws, flag
    end subroutine
    subroutine ekupdateworkstation(ws, flag)
      integer, intent(in) :: ws, flag
    end subroutine
    subroutine ekselectsegment(segment)
      integer, intent(in) :: segment
    end subroutine
    subroutine eksetclipping(flag)
      integer, intent(in) :: flag
    end subroutine

    ! Output primitives return the handle of the object they record.
    integer function ekpolyline(n, xs, ys)
      integer, intent(in) :: n
      real, intent(in) :: xs(*), ys(*)
    end function
    integer function ekpolymarker(n, xs, ys)
      integer, intent(in) :: n
      real, intent(in) :: xs(*), ys(*)
    end function
    integer function ekpolygon(n, xs, ys, edge)
      integer, intent(in) :: n, edge
      real, intent(in) :: xs(*), ys(*)
    end function
    integer function ekrectangle(x1, x2, y1, y2)
      real, intent(in) :: x1, x2, y1, y2
    end function
    integer function ektext(x, y, text)
      real, intent(in) :: x, y
      character(len=*), intent(in) :: text
    end function
    subroutine ekupdateline(handle, linetype, width, colour)
      integer, intent(in) :: handle, linetype, width, colour
    end subroutine
    subroutine ekupdatemarker(handle, size, colour)
      integer, intent(in) :: handle, colour
      real, intent(in) :: size
    end subroutine
    subroutine ekupdatepolygon(handle, colour)
      integer, intent(in) :: handle, colour
    end subroutine

    subroutine eksetlinetype(linetype)
      integer, intent(in) :: linetype
    end subroutine
    subroutine eksetlinewidth(width)
      integer, intent(in) :: width
    end subroutine
    subroutine eksetlinecolour(colour)
      integer, intent(in) :: colour
    end subroutine
    ! The first byte of the argument: a CHARACTER or an INTEGER's low byte.
    subroutine eksetmarkertype(marker)
      type(*), intent(in) :: marker
    end subroutine
    subroutine eksetmarkersize(size)
      real, intent(in) :: size
    end subroutine
    subroutine eksetmarkercolour(colour)
      integer, intent(in) :: colour
    end subroutine
    subroutine eksetfillstyle(style)
      integer, intent(in) :: style
    end subroutine
    subroutine eksetfillcolour(colour)
      integer, intent(in) :: colour
    end subroutine
    subroutine ekdefinefont(facename, font)
      character(len=*), intent(in) :: facename
      integer, intent(in) :: font
    end subroutine
    subroutine eksetmarkerfont(facename)
      character(len=*), intent(in) :: facename
    end subroutine
    subroutine eksettextfont(font, precision)
      integer, intent(in) :: font, precision
    end subroutine
    subroutine eksetcharheight(height)
      real, intent(in) :: height
    end subroutine
    subroutine eksetcharwidth(factor)
      real, intent(in) :: factor
    end subroutine
    subroutine eksettextcolour(colour)
      integer, intent(in) :: colour
    end subroutine
    subroutine eksettextpath(path)
      integer, intent(in) :: path
    end subroutine
    subroutine eksettextalign(horizontal, vertical)
      integer, intent(in) :: horizontal, vertical
    end subroutine

    subroutine eksetcolour(ws, index, red, green, blue)
      integer, intent(in) :: ws, index
      real, intent(in) :: red, green, blue
    end subroutine
    subroutine eksetpalette(ws, reds, greens, blues)
      integer, intent(in) :: ws
      real, intent(in) :: reds(256), greens(256), blues(256)
    end subroutine
    subroutine eksetwindow(transformation, x0, x1, y0, y1)
      integer, intent(in) :: transformation
      real, intent(in) :: x0, x1, y0, y1
    end subroutine
    subroutine eksetviewport(transformation, x0, x1, y0, y1)
      integer, intent(in) :: transformation
      real, intent(in) :: x0, x1, y0, y1
    end subroutine

    subroutine ekinqlinecolour(colour)
      integer(kind=2), intent(out) :: colour
    end subroutine
    subroutine ekinqfillcolour(colour)
      integer(kind=2), intent(out) :: colour
    end subroutine
    subroutine ekinqdisplay(width, height, colours)
      integer, intent(out) :: width, height, colours
    end subroutine
    ! Device y counts upward from the bottom of the drawing area.
    subroutine ekworldtodevice(n, xs, ys, ixs, iys)
      integer(kind=2), intent(in) :: n
      real, intent(in) :: xs(*), ys(*)
      integer(kind=2), intent(out) :: ixs(*), iys(*)
    end subroutine
    subroutine eksetpixel(x, y, colour)
      integer(kind=2), intent(in) :: x, y, colour
    end subroutine
    ! The lowest colour-table index showing the pixel, or -1.
    subroutine ekgetpixel(x, y, colour)
      integer(kind=2), intent(in) :: x, y
      integer(kind=2), intent(out) :: colour
    end subroutine
    subroutine ekgetpixelworld(ws, x, y, unused, colour)
      integer, intent(in) :: ws, unused
      real, intent(in) :: x, y
      integer, intent(out) :: colour
    end subroutine

    ! ---- Cursor input ----
    subroutine ekcursormode(ws, mode, params, value)
      integer, intent(in) :: ws, mode, value
      real, intent(in) :: params(*)
    end subroutine
    subroutine eklocatepoint(ws, x, y)
      integer, intent(in) :: ws
      real, intent(out) :: x, y
    end subroutine
    subroutine eklocatebox(ws, x1, y1, x2, y2)
      integer, intent(in) :: ws
      real, intent(out) :: x1, y1, x2, y2
    end subroutine
    subroutine eklocatecircle(ws, xc, yc, r)
      integer, intent(in) :: ws
      real, intent(out) :: xc, yc, r
    end subroutine
    subroutine eklocateline(ws, x1, y1, x2, y2)
      integer, intent(in) :: ws
      real, intent(out) :: x1, y1, x2, y2
    end subroutine
    subroutine eklocatefixedbox(ws, x1, y1, x2, y2)
      integer, intent(in) :: ws
      real, intent(inout) :: x1, y1, x2, y2
    end subroutine
    integer function ekdigitise(ws, xs, ys, maxn, n)
      integer, intent(in) :: ws, maxn
      real, intent(out) :: xs(*), ys(*)
      integer, intent(out) :: n
    end function

    ! ---- Input dialogs ----
    ! A cancelled dialog returns -999 (ekintdlg), -999.0 (ekrealdlg) or 0
    ! (eklistboxdlg); ekstringdlg and ekfilelistboxdlg then leave their
    ! arguments unchanged.
    integer function ekintdlg(prompt, minimum, maximum, default)
      character(len=*), intent(in) :: prompt
      integer, intent(in) :: minimum, maximum, default
    end function
    real function ekrealdlg(prompt, minimum, maximum, default)
      character(len=*), intent(in) :: prompt
      real, intent(in) :: minimum, maximum, default
    end function
    subroutine ekstringdlg(prompt, text, length)
      character(len=*), intent(in) :: prompt
      character(len=*), intent(inout) :: text
      integer, intent(in) :: length
    end subroutine
    integer function eklistboxdlg(prompt, items, itemsize, itemcount)
      character(len=*), intent(in) :: prompt
      character(len=*), intent(in) :: items(*)
      integer, intent(in) :: itemsize, itemcount
    end function
    subroutine ekfilelistboxdlg(prompt, filename, index, text, length)
      character(len=*), intent(in) :: prompt, filename
      integer, intent(inout) :: index
      character(len=*), intent(inout) :: text
      integer, intent(in) :: length
    end subroutine
    subroutine ektextdlg(filename)
      character(len=*), intent(in) :: filename
    end subroutine
  end interface
end module ekapi
