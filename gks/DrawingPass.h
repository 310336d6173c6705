#pragma once

#include "gks/MarkerBatch.h"
#include "platform/GdiObjects.h"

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
};

} // namespace gks
