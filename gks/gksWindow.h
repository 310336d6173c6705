#pragma once

#include "gks/Limits.h"
#include "gks/gksObject.h"

// A world window recorded in a segment; drawing it makes it the window of
// the rest of the segment. The segment keeps it as a Record; a gksWindow
// object is the unpacked form FindObject hands out.
class gksWindow : public gksObject {
public:
    struct Record {
        static constexpr int kType = gks::kWindow;

        gks::Limits limits;

        void CopyTo(gks::Limits& target) const { target = limits; }
    };

    explicit gksWindow(const Record& record)
        : gksObject(gks::kWindow)
        , limits(record.limits)
    {
    }

    const gks::Limits limits;
};
