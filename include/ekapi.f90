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
