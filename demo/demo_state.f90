! What the demonstration keeps from one call of EKMENU to the next. Every
! variable starts at zero (a text as NUL characters), as the actions expect:
! the reply of a cancelled "List box from file", for one, shows the text of
! the previous choice, which is empty until a first choice has been made.
module demo_state
  implicit none

  ! Ends every text handed to the API. EKMENU sets it on each call.
  character(len=1) :: nul = char(0)

  ! ---- The two menu sets ----
  integer :: gksopen = 0      ! 1 while the graphics system is open
  integer :: ws = 0           ! workstation number of every graphics call
  integer :: lastvalue = 0    ! value of the previous EKMENU call

  ! ---- Windows-menu actions ----
  character(len=80) :: msgbuf = repeat(char(0), 80)  ! the text of a reply box
  integer :: reply_result = 0
  integer :: button_code = 0
  integer :: int_result = 0
  real :: real_result = 0.0
  character(len=50) :: string_text = repeat(char(0), 50)
  character(len=30) :: animals(4) = repeat(char(0), 30)
  integer :: chosen_item = 0
  character(len=30) :: chosen_line_text = repeat(char(0), 30)
  real :: red = 0.0, green = 0.0, blue = 0.0
  integer :: custom_colours(16) = 0
  integer :: dialog_result = 0
  integer :: save_flag = 0
  character(len=256) :: file_name = repeat(char(0), 256)
  character(len=50) :: filter_descriptions(3) = repeat(char(0), 50)
  character(len=10) :: filter_patterns(3) = repeat(char(0), 10)

  ! ---- Graphics actions ----
  real :: xs(1000) = 0.0, ys(1000) = 0.0
  integer :: ifirst = 0        ! first handle of the last Lines, Markers or Polygons
  integer :: last_handle = 0
  real :: cursor_parameters(2) = 0.0
  integer :: cursor_value = 0  ! the menu value handed to the continuous cursor
  real :: x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, radius = 0.0
  integer :: point_count = 0
end module demo_state
