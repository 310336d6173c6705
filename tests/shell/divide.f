C     A user program that divides by zero when it makes its document:
C     whether that stops it is up to EKAPI_FPE_TRAP.
      SUBROUTINE EKNEWDOC
      REAL ZERO, RATIO
      COMMON /NUMBERS/ ZERO, RATIO
      ZERO = 0.0
      RATIO = 1.0 / ZERO
      END

      SUBROUTINE EKINISTP
      END

      SUBROUTINE EKMENU(IPULL, ITEM, IVALUE)
      INTEGER IPULL, ITEM, IVALUE
      END

      SUBROUTINE EKCURSOR(KIND, N, XS, YS, RADIUS, IVALUE)
      INTEGER KIND, N, IVALUE
      REAL XS(*), YS(*), RADIUS
      END

      SUBROUTINE EKSERIAL(ISTORE)
      INTEGER ISTORE
      END

      SUBROUTINE EKEXIT
      END
