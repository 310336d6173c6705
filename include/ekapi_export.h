#ifndef EKAPI_EXPORT_H
#define EKAPI_EXPORT_H

/* The declarations generated from the API table: a routine defined with
   other argument types than the table gives does not compile. */
#include "ekapi.h"

/* Every API routine is exported twice: as `ekname` for C and C++ callers and
   as `ekname_`, the name gfortran gives an external routine. Place this after
   the definition of an extern "C" routine in the same translation unit.
   gfortran appends hidden lengths for CHARACTER arguments; they land after
   the declared arguments and are ignored. */
#define EKAPI_FORTRAN_ALIAS(name) \
    extern "C" decltype(name) name##_ __attribute__((alias(#name), used));

#endif
