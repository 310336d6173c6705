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
