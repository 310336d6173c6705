/* A user program in C, linked with gcc and nothing but what pkg-config
   gives: no C++ driver and no maths library named by hand. */
#include "ekapi.h"

void ekinistp_(void)
{
    eksettitle("Hello from C");
    const int pulldown = ekaddpulldown("&Hello");
    const int value = 1;
    ekaddmenuitem(&pulldown, "&Greet", &value);
}
void eknewdoc_(void)
{
}
void ekmenu_(int* pulldown, int* item, int* value)
{
    (void)pulldown;
    (void)item;
    (void)value;
}
void ekcursor_(int* kind, int* n, float* xs, float* ys, float* radius, int* value)
{
    (void)kind;
    (void)n;
    (void)xs;
    (void)ys;
    (void)radius;
    (void)value;
}
void ekserial_(int* storing)
{
    (void)storing;
}
void ekexit_(void)
{
}
