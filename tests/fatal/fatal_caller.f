C     A FORTRAN 77 user program that gives ekselectsegment a segment
C     number that does not exist, two calls below EKINISTP. Compiled
C     with -g, so that the fatal error can name this file and line.
      SUBROUTINE EKINISTP
      CALL SHOWSEG(0)
      END

      SUBROUTINE SHOWSEG(ISEG)
      INTEGER ISEG
C     The refused call:
      CALL EKSELECTSEGMENT(ISEG)
      END

      SUBROUTINE EKNEWDOC
      END
