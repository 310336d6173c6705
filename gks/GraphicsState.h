#pragma once

#include "gks/Attributes.h"
#include "gks/ColourTable.h"
#include "gks/FontTable.h"
#include "gks/ResourceCache.h"
#include "gks/SegmentStore.h"
#include "gks/Transformation.h"

#include <array>
#include <cstdint>

namespace gks {

class Workstation;

// The revisions of everything a screen pass draws from, and the size it drew.
struct ScreenRecord {
    bool made = false;
    int width = 0;
    int height = 0;
    std::uint64_t colours = 0;
    std::uint64_t fonts = 0;
    std::array<std::uint64_t, kSegmentCount> segments {};
    friend bool operator==(const ScreenRecord&, const ScreenRecord&) = default;
};

// The one record of the kernel: segments, current segment and attributes,
// the mapping, the colour and font tables, the drawing-resource caches and
// the workstation the passes last drew for.
class GraphicsState {
public:
    GraphicsState() = default;
    GraphicsState(const GraphicsState&) = delete;
    GraphicsState& operator=(const GraphicsState&) = delete;

    gksSegment& CurrentSegment() { return segments[currentSegment]; }

    int currentSegment = 1;
    Attributes attributes;
    Transformation mapping;
    ColourTable colours;
    FontTable fonts;
    ResourceCache caches { mapping, fonts };
    SegmentStore segments { mapping };
    Workstation* workstation = nullptr; // not owned
    // What the last screen pass drew from: a pass that finds all of it
    // as it was redraws only what was updated by handle.
    ScreenRecord lastScreenPass;
};

GraphicsState& State();

// Puts the kernel back in its program-start state (a fresh record); the
// registered workstation is kept.
void RestartGraphicsState();

} // namespace gks
