! The smallest user program: six entry routines that do nothing. The start-up
! benchmark runs it with an empty script, so that it starts, paints once and
! exits through File Exit.

subroutine ekinistp
end subroutine

subroutine eknewdoc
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
end subroutine

subroutine ekexit
end subroutine
