#pragma once

#include "gks/Limits.h"
#include "gks/gksObject.h"

#include <memory>
#include <vector>

class DeviceContext;

namespace gks {
class ResourceCache;
class Transformation;
}

// An ordered list of owned graphics objects, drawn in recording order. An
// object's handle is its 1-based position.
class gksSegment {
public:
    gksSegment() = default;
    gksSegment(const gksSegment&) = delete;
    gksSegment& operator=(const gksSegment&) = delete;

    // Returns the new object's handle.
    int AddObject(std::unique_ptr<gksObject> object);
    // The object at `handle` if it is of kind `type`, else null.
    gksObject* FindObject(int handle, int type) const;
    // Destroys the objects first to last; handles start again at 1.
    void Clear();
    void SetClipping(int flag) { clipping = flag; }
    // Draws every object from the unit window and viewport; window and
    // viewport objects change the mapping for the objects after them.
    void Draw(DeviceContext& dc, bool recompute, gks::Transformation& mapping, gks::ResourceCache& cache);

    int size() const { return int(m_objects.size()); }

    // Working copies while the segment is drawn.
    gks::Limits window = gks::kUnitSquare;
    gks::Limits viewport = gks::kUnitSquare;
    int clipping = 0;

private:
    std::vector<std::unique_ptr<gksObject>> m_objects;
};
