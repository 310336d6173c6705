! A probe for locators outside EKMENU: EKAPI_PROBE_LOCATE names the entry
! routine (EKINISTP, EKNEWDOC, EKSERIAL or EKEXIT) that asks for a point.
! The point it gets goes into the window title, and so into the transcript.

subroutine locate_if_in(routine)
  use ekapi
  implicit none
  character(len=*), intent(in) :: routine
  character(len=20) :: wanted
  character(len=80) :: msg
  real :: x, y
  call get_environment_variable('EKAPI_PROBE_LOCATE', wanted)
  if (trim(wanted) /= routine) return
  x = -1.0
  y = -1.0
  call eklocatepoint(1, x, y)
  write(msg, '(a,1x,a,2(1x,f0.1))') 'located in', routine, x, y
  call eksettitle(trim(msg)//char(0))
end subroutine

subroutine ekinistp
  call locate_if_in('EKINISTP')
end subroutine

subroutine eknewdoc
  call locate_if_in('EKNEWDOC')
end subroutine

subroutine ekmenu(pulldown, item, value)
  integer, intent(inout) :: pulldown, item, value
end subroutine

subroutine ekcursor(kind, n, xs, ys, radius, value)
  integer, intent(inout) :: kind, n, value
  real, intent(inout) :: xs(n), ys(n), radius
end subroutine

subroutine ekserial(storing)
  integer, intent(inout) :: storing
  call locate_if_in('EKSERIAL')
end subroutine

subroutine ekexit
  call locate_if_in('EKEXIT')
end subroutine
