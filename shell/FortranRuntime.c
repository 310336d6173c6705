#define _GNU_SOURCE
#include "shell/FortranRuntime.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* LLVM Flang's run-time is a static library: its start and end are in the
   program only when the link asked for them (pkg-config's ekapi-flang, or
   CMake's ekapi::ekapi with Flang), since a weak reference pulls nothing out
   of an archive. Weak, so that a program without Flang links all the same.
   The end is the EXIT intrinsic's, which closes the files and keeps the
   status; the END of a main program would always end with status 0. */
extern void _FortranAProgramStart(int argc, char** argv, char** envp, const void* environmentDefaults)
    __attribute__((weak));
extern void _FortranAExit(int status) __attribute__((weak));
/* The intrinsics that read the command line: in the program when it uses
   them. Only their presence is asked. */
extern void _FortranAArgumentCount(void) __attribute__((weak));
extern void _FortranAGetCommandArgument(void) __attribute__((weak));
extern void _FortranAGetCommand(void) __attribute__((weak));

/* What gfortran 12 writes into a PROGRAM's main when no option changes them:
   warn_std, allow_std, pedantic, backtrace, sign_zero, bounds_check,
   fpe_summary. */
static const int kGfortranDefaultOptions[7] = { 2116, 4095, 0, 1, 1, 0, 31 };

/* The run-time keeps the array it is given; Qt later takes its own options
   out of argv, so the run-time gets a copy that stays as the command line was. */
static char** commandLineCopy(int argc, char** argv)
{
    char** copy = malloc(sizeof(char*) * (size_t)(argc + 1));
    if (!copy)
        return argv;
    memcpy(copy, argv, sizeof(char*) * (size_t)(argc + 1));
    return copy;
}

/* gfortran's run-time is a shared library, found by name at run time. It is
   never referenced by symbol: a reference to _gfortran_set_args is what tells
   the linker that a PROGRAM unit is in the link (shell/main.c). */
static void startGfortran(int argc, char** argv)
{
    void (*setArgs)(int, char**) = (void (*)(int, char**))dlsym(RTLD_DEFAULT, "_gfortran_set_args");
    void (*setOptions)(int, const int*) = (void (*)(int, const int*))dlsym(RTLD_DEFAULT, "_gfortran_set_options");
    if (!setArgs || !setOptions)
        return;
    setArgs(argc, argv);
    setOptions((int)(sizeof kGfortranDefaultOptions / sizeof kGfortranDefaultOptions[0]), kGfortranDefaultOptions);
}

static void startFlang(int argc, char** argv, char** envp)
{
    if (_FortranAProgramStart) {
        _FortranAProgramStart(argc, argv, envp, NULL);
        return;
    }
    if (_FortranAArgumentCount || _FortranAGetCommandArgument || _FortranAGetCommand)
        fprintf(stderr,
                "EkAPI: this program reads its command line with Flang's run-time, but was linked without "
                "ekapi-flang, so the run-time was not told the command line. Link it with "
                "$(pkg-config --libs ekapi ekapi-flang), or through CMake's ekapi::ekapi.\n");
}

void startFortranRuntimes(int argc, char** argv, char** envp)
{
    char** arguments = commandLineCopy(argc, argv);
    startGfortran(argc, arguments);
    startFlang(argc, arguments, envp);
}

void endFortranRuntimes(int status)
{
    /* gfortran's run-time closes its files when the process exits. */
    if (_FortranAExit)
        _FortranAExit(status);
}
