#pragma once

#include "gks/Limits.h"
#include "gks/MarkerBatch.h"
#include "gks/PixelBox.h"
#include "platform/gdi/GdiObjects.h"

#include <optional>
#include <vector>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

class ResourceCache;
class Transformation;

// What the objects of one drawing pass draw with: the context, the mapping in
// force at the object, the caches, and the pass's own room for device
// points, which objects do not keep between passes.
struct DrawingPass {
    DrawingPass(platform::gdi::DeviceContext& context, Transformation& passMapping, ResourceCache& caches)
        : dc(context)
        , mapping(passMapping)
        , cache(caches)
    {
    }

    platform::gdi::DeviceContext& dc;
    Transformation& mapping;
    ResourceCache& cache;
    // The device points of the line or polygon being drawn.
    std::vector<platform::gdi::DevicePoint> devicePoints;
    // Markers gathered to be drawn as one glyph run.
    MarkerBatch markers;
    // A screen pass measures the box of each object it draws; a print
    // pass, whose boxes would be the page's, measures none.
    bool measure = false;
    // The one screen pass (or band of it) that keeps the boxes in the
    // segments, which then index them.
    bool keepBoxes = false;
    // A band of a full pass draws only the objects whose box meets its own.
    std::optional<PixelBox> band;
    // The view's box, which the indexes cover.
    PixelBox view;
    // The window and viewport in force in the segment being drawn.
    Limits window = kUnitSquare;
    Limits viewport = kUnitSquare;

    bool Culled(const PixelBox& box) const { return band && !box.meets(*band); }
};

} // namespace gks
