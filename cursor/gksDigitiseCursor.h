#pragma once

#include "cursor/gksCursor.h"
#include "platform/gdi/PixelMask.h"

namespace cursor {

// Digitised polyline (mode 6): the press point and every mouse position
// while the button is held, in order, without limit.
//
// The band grows by one segment a move. Instead of erasing and redrawing the
// whole polyline, a move inverts only the pixels of the new segment that the
// band does not cover yet, keeping the band's pixels in a coverage mask: the
// screen shows exactly what the full erase-and-redraw would show, at a cost
// that does not grow with the number of points.
class gksDigitiseCursor : public gksCursor {
public:
    using gksCursor::gksCursor;

    void LButtonDown(BandCanvas* dc, int x, int y);
    void LButtonUp(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);
    // The whole polyline once, in invert mode.
    void Draw(BandCanvas* dc);
    // Puts the band back on a framebuffer that a drawing pass has redrawn
    // (perhaps at a new size): the mask is built again with it.
    void ShowAgain(BandCanvas* dc);

private:
    void AddSegment(BandCanvas* dc, platform::gdi::DevicePoint from, platform::gdi::DevicePoint to);

    platform::gdi::PixelMask covered; // the band's pixels on the framebuffer
};

} // namespace cursor
