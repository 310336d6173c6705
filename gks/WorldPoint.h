#pragma once

namespace gks {

// A point in world coordinates, as a segment keeps it in its arena.
struct WorldPoint {
    float x;
    float y;
};

} // namespace gks
