! The input dialogs and the list box: a whole number, a real number, a
! line of text and a choice from a list, each within the limits the program
! gives; the answers are then written into the view.
!
! Build and run it (the manual's chapters "Building your program" and
! "Running and scripting" say more):
!   gfortran "$(pkg-config --variable=fortran_module_source ekapi)" input_dialogs.f90 \
!       $(pkg-config --cflags --libs ekapi) -Wl,-rpath,"$(pkg-config --variable=libdir ekapi)" \
!       -o input_dialogs
!   ./input_dialogs
!   QT_QPA_PLATFORM=offscreen ./input_dialogs --script input_dialogs.script

subroutine ekinistp
  use ekapi
  implicit none
  integer :: pulldown, item
  call eksettitle('Input dialogs')
  pulldown = ekaddpulldown('&Ask')
  item = ekaddmenuitem(pulldown, '&Order...', 1)
end subroutine

subroutine ekmenu(pulldown, item, value)
  use ekapi
  implicit none
  integer :: pulldown, item, value, count, choice, handle
  real :: weight
  character(len=30) :: name
  character(len=8), parameter :: fruits(4) = [character(len=8) :: &
      'apples' // char(0), 'pears' // char(0), 'plums' // char(0), 'cherries' // char(0)]
  character(len=60) :: line
  count = ekintdlg('How many boxes (1 to 12)?', 1, 12, 1)
  if (count == -999) return                                 ! cancelled
  weight = ekrealdlg('Weight of a box in kg?', 0.5, 25.0, 10.0)
  if (weight == -999.0) return
  choice = eklistboxdlg('Which fruit?', fruits, len(fruits), size(fruits))
  if (choice == 0) return
  name = 'nobody' // char(0)                                ! the field starts with this
  call ekstringdlg('Deliver to?', name, len(name))          ! back blank-padded, without CHAR(0)
  call ekclearworkstation(1, 1)
  call ekselectsegment(1)
  call eksetviewport(1, 0.0, 1.0, 0.0, 0.75)
  call eksetwindow(1, 0.0, 640.0, 0.0, 480.0)
  call eksetcolour(1, 0, 1.0, 1.0, 1.0)
  call eksetcolour(1, 1, 0.0, 0.0, 0.0)
  call eksettextcolour(1)
  call eksetcharheight(24.0)
  write (line, '(i0, a, f0.1, a)') count, ' boxes of ', weight, ' kg of'
  handle = ektext(40.0, 360.0, trim(line))
  handle = ektext(40.0, 320.0, fruits(choice)(1:index(fruits(choice), char(0)) - 1))
  handle = ektext(40.0, 280.0, 'for ' // trim(name))
  call ekupdateworkstation(1, 1)
end subroutine

subroutine eknewdoc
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
