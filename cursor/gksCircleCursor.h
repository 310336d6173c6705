#pragma once

#include "cursor/gksCursor.h"

namespace cursor {

// Circle (mode 3): the press point is the centre, the last mouse position a
// point on the rim. Delivers the centre and the world radius. The band is a
// 72-sided polygon whose sines and cosines are computed once per cursor.
class gksCircleCursor : public gksCursor {
public:
    gksCircleCursor(int mode, const float* parameters, int value, int notify);

    void LButtonDown(BandCanvas* dc, int x, int y);
    void LButtonUp(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);
    void Draw(BandCanvas* dc);

    static constexpr int kVertices = 73; // 0 to 360 degrees in steps of 5

    platform::gdi::DevicePoint rim;
    float cosTable[75] = {};
    float sinTable[75] = {};
};

} // namespace cursor
