#pragma once

#include "cursor/gksCursor.h"

namespace cursor {

// Straight line (mode 4): from the press point to the last mouse position.
class gksLineCursor : public gksCursor {
public:
    using gksCursor::gksCursor;

    void LButtonDown(BandCanvas* dc, int x, int y);
    void LButtonUp(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);
    void Draw(BandCanvas* dc);
};

} // namespace cursor
