// Immediate pixel access on the view's client area. Nothing is recorded: a
// pixel set here is gone at the next drawing pass. Colours are indices into
// the colour table.
#include "ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <memory>

using platform::gdi::ColourRef;
using platform::gdi::DeviceContext;
using platform::gdi::kInvalidColour;
using platform::gdi::paletteIndexColour;

using gks::State;

namespace {

// A context on the client area with the colour table as its palette, or null
// before any workstation exists.
std::unique_ptr<DeviceContext> clientContext()
{
    gks::Workstation* view = State().workstation;
    if (!view)
        return nullptr;
    std::unique_ptr<DeviceContext> dc = view->clientContext();
    if (dc)
        dc->selectPalette(DeviceContext::createPalette(State().colours.palette()), false);
    return dc;
}

ColourRef pixelAt(int x, int y)
{
    std::unique_ptr<DeviceContext> dc = clientContext();
    return dc ? dc->getPixel(x, y) : kInvalidColour;
}

} // namespace

namespace api {

void eksetpixel(const short* x, const short* y, const unsigned short* colour)
{
    if (std::unique_ptr<DeviceContext> dc = clientContext())
        dc->setPixel(*x, *y, paletteIndexColour(*colour));
}

// The lowest colour-table index showing the pixel's colour, or -1 when none
// does (or the pixel cannot be read).
void ekgetpixel(const short* x, const short* y, short* result)
{
    *result = short(State().colours.LowestIndexOf(pixelAt(*x, *y)));
}

// The pixel's colour as red | green << 8 | blue << 16.
void ekgetpixelworld(const int*, const float* x, const float* y, const int*, int* colour)
{
    const gks::Transformation& mapping = State().mapping;
    *colour = int(pixelAt(mapping.worldToDeviceX(*x), mapping.worldToDeviceY(*y)));
}

} // namespace api
