/*
 * Reads EKAPI_FPE_TRAP as a comma-separated list, ORs together the exception of each word found in
 * kExceptions, and enables those traps with glibc's feenableexcept, which _GNU_SOURCE makes
 * visible.
 */
#define _GNU_SOURCE
#include "shell/FloatingPointTraps.h"

#include <fenv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const struct {
    const char* word;
    int exception;
} kExceptions[] = {
    { "invalid", FE_INVALID },     { "zero", FE_DIVBYZERO }, { "overflow", FE_OVERFLOW },
    { "underflow", FE_UNDERFLOW }, { "inexact", FE_INEXACT },
};

/* The exception a word of the list names, or 0 (told on standard error). */
static int exceptionNamed(const char* word, size_t length)
{
    /* The length check keeps a prefix from matching: "over" has length 4, not 8, so it is not
       taken for "overflow". */
    for (size_t i = 0; i < sizeof kExceptions / sizeof kExceptions[0]; ++i)
        if (strlen(kExceptions[i].word) == length && strncmp(kExceptions[i].word, word, length) == 0)
            return kExceptions[i].exception;
    fprintf(stderr, "EkAPI: EKAPI_FPE_TRAP: \"%.*s\" is none of invalid, zero, overflow, underflow, inexact\n",
            (int)length, word);
    return 0;
}

void trapFloatingPointExceptionsAsAsked(void)
{
    const char* list = getenv("EKAPI_FPE_TRAP");
    if (!list)
        return;
    int exceptions = 0;
    for (const char* word = list; *word;) {
        const size_t length = strcspn(word, ",");
        if (length > 0)
            exceptions |= exceptionNamed(word, length);
        /* Skips one comma after the word, so "zero,,overflow" yields an empty word in between,
           which is passed over. */
        word += length;
        if (*word == ',')
            ++word;
    }
    feenableexcept(exceptions);
}
