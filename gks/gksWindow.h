#pragma once

#include "gks/Limits.h"
#include "gks/gksObject.h"

// A world window recorded in a segment; drawing it makes it the window of
// the rest of the segment.
class gksWindow : public gksObject {
public:
    explicit gksWindow(const gks::Limits& window)
        : gksObject(gks::kWindow)
        , limits(window)
    {
    }

    void CopyTo(gks::Limits& target) const { target = limits; }

    const gks::Limits limits;
};
