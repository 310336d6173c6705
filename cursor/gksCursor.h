#pragma once

#include "gks/gksObject.h"
#include "platform/gdi/GdiObjects.h"

#include <vector>

namespace platform::gdi {
class DeviceContext;
}

namespace cursor {

class BandCanvas;

// The base of every cursor kind and the cross-hair kind itself (mode 1): one
// point where the button is released, no rubber band. The mouse members are
// plain members of each kind, picked by the cursor mode; a kind finishes an
// input by calling Complete, which may destroy the cursor.
class gksCursor : public gksObject {
public:
    gksCursor(int mode, const float* parameters, int value, int notify);

    void LButtonDown(BandCanvas* dc, int x, int y);
    void LButtonUp(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);

    int kind = 0;                                   // the mode the cursor was made for
    std::vector<platform::gdi::DevicePoint> points; // the input so far, in view pixels
    float radius = 0.0f;                            // world radius of a circle input
    int value = 0;                                  // the caller's value in continuous mode
    int active = 0;                                 // 1 while a rubber band is dragged (and shown)
    int notify = 0;                                 // 1: continuous mode; 0: a locator

protected:
    // Converts `points` to world coordinates and delivers them: to EKCURSOR
    // in continuous mode, to the locator result otherwise (which ends this
    // cursor). The caller touches nothing of the cursor afterwards.
    void Complete();

    // Draws a figure once with the one-pixel white pen, flipping the top two
    // bits of each pixel it covers (the contrast raster operation): a second
    // identical drawing restores every pixel, and the band shows on any
    // background, a mid-grey one included.
    template <typename Figure>
    static void DrawInverted(platform::gdi::DeviceContext& dc, Figure&& figure);
};

} // namespace cursor

#include "platform/gdi/DeviceContext.h"

namespace cursor {

template <typename Figure>
void gksCursor::DrawInverted(platform::gdi::DeviceContext& dc, Figure&& figure)
{
    using platform::gdi::DeviceContext, platform::gdi::PenRef, platform::gdi::RasterOp;
    const PenRef previousPen = dc.selectPen(DeviceContext::stockWhitePen());
    const RasterOp previousOp = dc.setRasterOp(RasterOp::Contrast);
    figure(dc);
    dc.setRasterOp(previousOp);
    dc.selectPen(previousPen);
}

} // namespace cursor
