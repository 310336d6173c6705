C     A user program that forgot one of its six entry routines (EKCURSOR):
C     the link fails, and says which one and what the six are.
      SUBROUTINE EKINISTP
      END

      SUBROUTINE EKNEWDOC
      END

      SUBROUTINE EKMENU(IPULL, ITEM, IVALUE)
      INTEGER IPULL, ITEM, IVALUE
      END

      SUBROUTINE EKSERIAL(ISTORE)
      INTEGER ISTORE
      END

      SUBROUTINE EKEXIT
      END
