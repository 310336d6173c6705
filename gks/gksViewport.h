#pragma once

#include "gks/Limits.h"
#include "gks/gksObject.h"

// A viewport recorded in a segment; drawing it makes it the viewport of the
// rest of the segment. The segment keeps it as a Record; a gksViewport
// object is the unpacked form FindObject hands out.
class gksViewport : public gksObject {
public:
    struct Record {
        static constexpr int kType = gks::kViewport;

        gks::Limits limits;

        void CopyTo(gks::Limits& target) const { target = limits; }
    };

    explicit gksViewport(const Record& record)
        : gksObject(gks::kViewport)
        , limits(record.limits)
    {
    }

    const gks::Limits limits;
};
