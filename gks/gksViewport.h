#pragma once

#include "gks/Limits.h"
#include "gks/gksObject.h"

// A viewport recorded in a segment; drawing it makes it the viewport of the
// rest of the segment.
class gksViewport : public gksObject {
public:
    explicit gksViewport(const gks::Limits& viewport)
        : gksObject(gks::kViewport)
        , limits(viewport)
    {
    }

    void CopyTo(gks::Limits& target) const { target = limits; }

    const gks::Limits limits;
};
