/*
 * Copies the six user entry routines into a UserProgram and hands it, with the command line, to
 * runEkApi, whose result becomes the exit status.
 */
#include "shell/RunEntry.h"

#include "shell/EkApiRun.h"

extern "C" int ekapi_run(int argc, char** argv, void (*iniStp)(), void (*newDoc)(), void (*menu)(int*, int*, int*),
                         void (*cursor)(int*, int*, float*, float*, float*, int*), void (*serial)(int*), void (*exit)())
{
    UserProgram program;
    program.iniStp = iniStp;
    program.newDoc = newDoc;
    program.menu = menu;
    program.cursor = cursor;
    program.serial = serial;
    program.exit = exit;
    return runEkApi(argc, argv, program);
}
