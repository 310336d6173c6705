// Window, viewport and the coordinate inquiries.
#include "ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/gksViewport.h"
#include "gks/gksWindow.h"

using gks::State;

namespace api {

// Recorded in the current segment (taking a handle position, though none is
// returned) and in force at once for what is recorded next, in any segment.
void eksetwindow(const int*, const float* x0, const float* x1, const float* y0, const float* y1)
{
    const gks::Limits window{*x0, *x1, *y0, *y1};
    State().mapping.window = window;
    State().CurrentSegment().Add(gksWindow::Record{window});
    State().mapping.ComputeTransformation();
}

void eksetviewport(const int*, const float* x0, const float* x1, const float* y0, const float* y1)
{
    const gks::Limits viewport{*x0, *x1, *y0, *y1};
    State().mapping.viewport = viewport;
    State().CurrentSegment().Add(gksViewport::Record{viewport});
    State().mapping.ComputeTransformation();
}

void ekinqdisplay(int* width, int* height, int* colours)
{
    *width = State().mapping.drawingWidth();
    *height = State().mapping.drawingHeight();
    *colours = gks::kColourCount;
}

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

} // namespace api
