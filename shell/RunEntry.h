/* The one call from EkAPI's main program (shell/main.c, a C file linked into
   every user program) into the library: run the application with the user
   program's six entry routines. C, so that the main program needs neither
   C++ nor its run-time. */
#ifndef EKAPI_SHELL_RUN_ENTRY_H
#define EKAPI_SHELL_RUN_ENTRY_H

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the process exit status. */
int ekapi_run(int argc, char** argv, void (*iniStp)(void), void (*newDoc)(void),
              void (*menu)(int* pulldown, int* item, int* value),
              void (*cursor)(int* kind, int* n, float* xs, float* ys, float* radius, int* value),
              void (*serial)(int* storing), void (*exit)(void));

#ifdef __cplusplus
}
#endif

#endif
