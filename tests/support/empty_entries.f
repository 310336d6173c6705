C     The entry routines that the small test programs leave empty: each
C     program supplies the others, which are its test.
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
