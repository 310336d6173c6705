#pragma once

#include "cursor/gksCursor.h"

namespace cursor {

// Box (mode 2): the press point and the last mouse position are opposite
// corners of an axis-parallel rectangle; both are delivered as they are.
class gksBoxCursor : public gksCursor {
public:
    using gksCursor::gksCursor;

    void LButtonDown(BandCanvas* dc, int x, int y);
    void LButtonUp(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);
    void Draw(BandCanvas* dc);
};

} // namespace cursor
