/* The main program of every user program. EkAPI, not the user program, is
   the main program: it starts the FORTRAN run-time as a FORTRAN main program
   would, runs the application with the user program's entry routines (the
   application sets the floating-point traps asked for), and ends the
   run-time. */
#include "api/ekapi.h"
#include "shell/FortranRuntime.h"
#include "shell/RunEntry.h"

/* The linker script libekapi.so checks that this object, and with it main(),
   was linked: a PROGRAM unit's main leaves it out, and the link fails saying
   why. A static link asks for it (-u ekapi_main_object): a PROGRAM unit then
   collides with it ("multiple definition of `main'") instead of silently
   replacing EkAPI's main. */
const char ekapi_main_object = 1;

/* A gfortran PROGRAM's main is the only code that calls _gfortran_set_args,
   so a reference to it means a PROGRAM unit is in the link: in a static link
   the linker shows this text beside the collision. */
__attribute__((section(".gnu.warning._gfortran_set_args"), used)) static const char kProgramUnitWarning[] =
    "EkAPI: this program has a PROGRAM unit, but EkAPI is the main program of every user program. "
    "Turn the PROGRAM into SUBROUTINE EKINISTP (see the manual: a program with a PROGRAM unit).";

int main(int argc, char** argv, char** envp)
{
    startFortranRuntimes(argc, argv, envp);
    const int status = ekapi_run(argc, argv, ekinistp_, eknewdoc_, ekmenu_, ekcursor_, ekserial_, ekexit_);
    endFortranRuntimes(status);
    return status;
}
