! A user program of the module that gives ekstringdlg a length larger than
! its text variable, one call below EKINISTP: the module's own check ends the
! program, and the report must begin at this file's line, not the module's.
subroutine ekinistp
  call askname()
end subroutine

subroutine askname()
  use ekapi
  implicit none
  character(len=10) :: answer
  answer = 'Bob'
  ! The refused call:
  call ekstringdlg('Name?', answer, 40)
end subroutine

subroutine eknewdoc
end subroutine
