#pragma once

#include "cursor/gksBoxCursor.h"

namespace cursor {

// Fixed-size box (mode 5): a box of a world size given at creation follows
// the mouse with its lower-left corner at the pointer. Its pixel size is
// fixed when the cursor is made. Release and drawing are the box's.
class gksFixedBoxCursor : public gksBoxCursor {
public:
    // `parameters` holds the width and height in world units (none: 0 by 0).
    gksFixedBoxCursor(int mode, const float* parameters, int value, int notify);

    void LButtonDown(BandCanvas* dc, int x, int y);
    void MouseMove(BandCanvas* dc, int x, int y);

    float width = 0.0f;
    float height = 0.0f;
    int widthPixels = 0;
    int heightPixels = 0;

private:
    void PlaceAt(int x, int y);
};

} // namespace cursor
