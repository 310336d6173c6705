! A FORTRAN 77 user program that declares nothing of EkAPI: under implicit
! typing every EK name would be REAL. INCLUDE 'ekapi.inc' gives each
! function its type. Its menu routine is free form (implicit_menu.f90), so
! the program includes the file in both source forms.
      SUBROUTINE EKINISTP
      INCLUDE 'ekapi.inc'
      CALL EKSETTITLE('Implicit'//CHAR(0))
      NP = EKADDPULLDOWN('&Try'//CHAR(0))
      K = EKADDMENUITEM(NP, '&Ask'//CHAR(0), 1)
      END

      SUBROUTINE EKNEWDOC
      END

      SUBROUTINE EKCURSOR(KIND, N, XS, YS, RADIUS, IVALUE)
      DIMENSION XS(*), YS(*)
      END

      SUBROUTINE EKSERIAL(ISTORE)
      END

      SUBROUTINE EKEXIT
      END
