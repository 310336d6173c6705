/* The start and the end of the FORTRAN run-time, done by EkAPI's main program
   as a FORTRAN main program does them: the run-time learns the command line
   (COMMAND_ARGUMENT_COUNT, GET_COMMAND_ARGUMENT) and its options at the start,
   and closes its files at the end, when the process ends with `status` (it
   may end it there). Every run-time that is in the program is told; a
   program without one (C, C++) needs none. */
#ifndef EKAPI_SHELL_FORTRAN_RUNTIME_H
#define EKAPI_SHELL_FORTRAN_RUNTIME_H

void startFortranRuntimes(int argc, char** argv, char** envp);
void endFortranRuntimes(int status);

#endif
