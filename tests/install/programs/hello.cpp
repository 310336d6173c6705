// A user program in C++: it links against the same installed EkAPI as a
// FORTRAN one, with no FORTRAN run-time in it.
#include "ekapi.h"

extern "C" {
void ekinistp_()
{
    eksettitle("Hello from C++");
    const int pulldown = ekaddpulldown("&Hello");
    const int value = 1;
    ekaddmenuitem(&pulldown, "&Greet", &value);
}
void eknewdoc_()
{
}
void ekmenu_(int*, int*, int*)
{
}
void ekcursor_(int*, int*, float*, float*, float*, int*)
{
}
void ekserial_(int*)
{
}
void ekexit_()
{
}
}
