/* What gfortran's -ffpe-trap does for a FORTRAN main program, for every user
   program: EKAPI_FPE_TRAP=invalid,zero,overflow (the same words) makes those
   floating-point exceptions stop the program with SIGFPE where they happen.
   A compile-time option of the user program cannot reach EkAPI's main
   program; the environment can. */
#ifndef EKAPI_SHELL_FLOATING_POINT_TRAPS_H
#define EKAPI_SHELL_FLOATING_POINT_TRAPS_H

void trapFloatingPointExceptionsAsAsked(void);

#endif
