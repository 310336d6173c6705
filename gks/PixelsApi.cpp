// Immediate pixel access on the view's client area, and where a world point
// falls on it. Nothing is recorded: a pixel set here is gone at the next
// drawing pass. Colours are indices into the colour table.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/Workstation.h"
#include "platform/gdi/DeviceContext.h"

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

// Device y counts upward from the bottom of the drawing area here; both
// results keep their low 16 bits.
void ekworldtodevice(const short* n, const float* xs, const float* ys, short* ixs, short* iys)
{
    const gks::Transformation& mapping = State().mapping;
    for (int i = 0; i < *n; ++i) {
        ixs[i] = short(mapping.worldToDeviceX(xs[i]) & 0xFFFF);
        iys[i] = short((mapping.drawingHeight() - mapping.worldToDeviceY(ys[i])) & 0xFFFF);
    }
}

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
