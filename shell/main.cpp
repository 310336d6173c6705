/*
 * Fills a UserProgram table with the six entry routines the user program defines under their
 * gfortran names, then hands it to runEkApi, whose result becomes the process exit status.
 */
#include "shell/UserProgram.h"

// The user program's entry routines, by their gfortran names.
extern "C" {
void ekinistp_();
void eknewdoc_();
void ekmenu_(int* pulldown, int* item, int* value);
void ekcursor_(int* kind, int* n, float* xs, float* ys, float* radius, int* value);
void ekserial_(int* storing);
void ekexit_();
}

int main(int argc, char** argv)
{
    UserProgram program;
    program.iniStp = ekinistp_;
    program.newDoc = eknewdoc_;
    program.menu = ekmenu_;
    program.cursor = ekcursor_;
    program.serial = ekserial_;
    program.exit = ekexit_;
    return runEkApi(argc, argv, program);
}
