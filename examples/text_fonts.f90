! Text fonts and alignment: five faces given to font numbers with
! ekdefinefont (bold and italic by name), the Symbol face's Greek letters,
! and one text at each horizontal alignment on a marked reference line.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" text_fonts.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o text_fonts
!   ./text_fonts
!   QT_QPA_PLATFORM=offscreen ./text_fonts --script text_fonts.script

subroutine ekinistp
  use ekapi
  implicit none
  character(len=28), parameter :: faces(5) = [character(len=28) :: 'Arial', 'Arial Bold', &
      'Times New Roman Italic', 'Courier New', 'Times New Roman Bold Italic']
  character(len=6), parameter :: ends(3) = [character(len=6) :: 'left', 'centre', 'right']
  integer :: k, handle
  real :: y
  call eksettitle('Text fonts and alignment')
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksetcolour(1, 2, 0.85, 0.1, 0.1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksettextcolour(1)
  call eksetcharheight(26.0)
  do k = 1, 5
    y = 440.0 - 44.0 * (k - 1)
    call ekdefinefont(trim(faces(k)), k)          ! font k gets the face, and is now in use
    handle = ektext(30.0, y, trim(faces(k)))
  end do
  call ekdefinefont('Symbol', 10)                 ! font 10: the symbol character set
  handle = ektext(30.0, 440.0 - 44.0 * 5, 'abgdpqlw')
  ! Three texts on one reference line at x = 320: left end, centre, right end.
  call eksettextfont(1, 0)
  call eksetlinecolour(2)
  handle = ekpolyline(2, [320.0, 320.0], [20.0, 180.0])
  do k = 1, 3
    y = 180.0 - 50.0 * k
    call eksettextalign(k, 0)
    handle = ektext(320.0, y, 'aligned ' // trim(ends(k)))
  end do
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
end subroutine

subroutine ekmenu(pulldown, item, value)
  integer :: pulldown, item, value
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  integer :: kind, n, value
  real :: xs(*), ys(*), radius
end subroutine

subroutine ekserial(storing)
  integer :: storing
end subroutine

subroutine ekexit
end subroutine
