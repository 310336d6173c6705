// The colour table.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"

using gks::State;

namespace api {

// The first argument is not read. Set ignores an index outside 0..255.
void eksetcolour(const int*, const int* index, const float* red, const float* green, const float* blue)
{
    State().colours.Set(*index, *red, *green, *blue);
}

void eksetpalette(const int*, const float* reds, const float* greens, const float* blues)
{
    // Reads exactly 256 values from each array, and each entry bumps the revision.
    for (int i = 0; i < gks::kColourCount; ++i)
        State().colours.Set(i, reds[i], greens[i], blues[i]);
}

} // namespace api
