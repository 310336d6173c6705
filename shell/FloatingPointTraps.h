#pragma once

// What gfortran's -ffpe-trap does for a FORTRAN main program, for every user
// program: EKAPI_FPE_TRAP=invalid,zero,overflow (the same words) makes those
// floating-point exceptions stop the program with SIGFPE where they happen.
// A compile-time option of the user program cannot reach EkAPI's main
// program; the environment can.
//
// The traps are set in the library, not in the main program, so that the
// main program needs nothing of the maths library and a C program links
// with what pkg-config gives.
namespace shell {

// "inexact" is refused with a message: almost every floating-point
// operation rounds, Qt's start-up and drawing among them, so the trap would
// stop every program before its first routine runs.
void trapFloatingPointExceptionsAsAsked();

} // namespace shell
