// What the kernel reports of its state: the current colours and the display.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"

using gks::State;

namespace api {

void ekinqlinecolour(short* colour)
{
    *colour = short(State().attributes.lineColour & 0xFFFF);
}

void ekinqfillcolour(short* colour)
{
    *colour = short(State().attributes.fillColour & 0xFFFF);
}

void ekinqdisplay(int* width, int* height, int* colours)
{
    *width = State().mapping.drawingWidth();
    *height = State().mapping.drawingHeight();
    *colours = gks::kColourCount;
}

} // namespace api
