// Window and viewport.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/gksViewport.h"
#include "gks/gksWindow.h"

using gks::State;

namespace api {

// Recorded in the current segment (taking a handle position, though none is
// returned) and in force at once for what is recorded next, in any segment.
void eksetwindow(const int*, const float* x0, const float* x1, const float* y0, const float* y1)
{
    const gks::Limits window { *x0, *x1, *y0, *y1 };
    State().mapping.window = window;
    State().CurrentSegment().Add(gksWindow::Record { window });
    State().mapping.ComputeTransformation();
}

void eksetviewport(const int*, const float* x0, const float* x1, const float* y0, const float* y1)
{
    const gks::Limits viewport { *x0, *x1, *y0, *y1 };
    State().mapping.viewport = viewport;
    State().CurrentSegment().Add(gksViewport::Record { viewport });
    State().mapping.ComputeTransformation();
}

} // namespace api
