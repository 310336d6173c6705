#pragma once

#include "gks/Attributes.h"
#include "gks/ColourTable.h"
#include "gks/FontTable.h"
#include "gks/ResourceCache.h"
#include "gks/SegmentStore.h"
#include "gks/Transformation.h"

namespace gks {

class Workstation;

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
    ResourceCache caches{mapping, fonts};
    SegmentStore segments{mapping};
    Workstation* workstation = nullptr; // not owned
};

GraphicsState& State();

// Puts the kernel back in its program-start state (a fresh record); the
// registered workstation is kept.
void RestartGraphicsState();

} // namespace gks
