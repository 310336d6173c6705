! The two routines the shell calls outside the menus: EKCURSOR records each
! input of a continuous cursor in the current segment, coloured by its kind;
! EKSERIAL moves a fixed block of 8974 bytes to or from the document.

subroutine ekcursor(kind, n, xs, ys, radius, value)
  use ekapi
  implicit none
  integer, intent(inout) :: kind, n, value
  real, intent(inout) :: xs(*), ys(*), radius
  integer :: handle
  call eksetlinetype(1)
  call eksetlinewidth(1)
  call eksetlinecolour(kind)
  select case (kind)
  case (1)
    call eksetmarkercolour(kind)
    call eksetmarkersize(0.02)
    call eksetmarkertype(76)
    handle = ekpolymarker(1, xs, ys)
  case (2, 5)
    call eksetfillstyle(1)
    call eksetfillcolour(kind)
    handle = ekrectangle(xs(1), xs(2), ys(1), ys(2))
  case (3)
    call eksetmarkercolour(kind)
    call eksetmarkertype(181)
    ! The circle's diameter as a fraction of the 10000-unit window width.
    call eksetmarkersize(radius * 2.0 / 10000.0)
    handle = ekpolymarker(1, xs, ys)
  case (4)
    handle = ekpolyline(2, xs, ys)
  case (6)
    handle = ekpolyline(n, xs, ys)
  end select
  call ekupdateworkstation(1, 1)
end subroutine

! The block is this routine's own: loaded with a document, written back
! unchanged with the next save. Nothing else touches it, so a save before
! any load writes 8974 zero bytes.
subroutine ekserial(storing)
  use ekapi
  implicit none
  integer, intent(inout) :: storing
  character(len=50), save :: raw_head = repeat(char(0), 50)
  integer, save :: integers(100) = 0
  real, save :: reals(2000) = 0.0
  character(len=516), save :: raw_tail = repeat(char(0), 516)
  real, save :: one_real = 0.0
  integer, save :: one_integer = 0
  integer :: count
  call ekserialbytes(raw_head, 50)
  call ekserialintarray(integers, 100)
  call ekserialrealarray(reals, 2000)
  count = 516
  call ekserialbytes(raw_tail, count)
  call ekserialreal(one_real)
  call ekserialint(one_integer)
end subroutine
