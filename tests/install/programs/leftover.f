C     The PROGRAM unit of a program before it became a user program: it
C     must not link, since EkAPI is the main program.
      PROGRAM OLDMAIN
      CALL EKINISTP
      END
