#pragma once

#include "gks/PixelBox.h"
#include "gks/WorldPoint.h"
#include "platform/gdi/GdiObjects.h"

#include <optional>
#include <span>
#include <vector>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

class Transformation;

// Markers of one character, size and colour, gathered from one marker object
// or from consecutive ones and drawn as one glyph run: a glyph run costs far
// less per glyph than a text drawn for each marker. The segment flushes the
// batch before it draws anything else and at its end, so everything is still
// drawn in the order it was recorded.
class MarkerBatch {
public:
    struct Key {
        char character = 0;
        float size = 0;
        int colour = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // Whether markers of `key` may join what is gathered: markers of that key
    // are waiting, and there is room for more.
    bool Continues(const Key& key) const;
    // Starts gathering markers of `key`, each drawn from a text origin `drop`
    // pixels below its point and covering `glyph` around that origin. The
    // batch must be empty.
    void Start(const Key& key, int drop, const PixelBox& glyph);
    // Gathers a marker at each device point of a polymarker's world points,
    // mapped straight into the batch; answers the box they cover. In a band
    // (`band`) markers whose box misses it are left out.
    PixelBox Add(std::span<const WorldPoint> world, const Transformation& mapping,
                 const std::optional<PixelBox>& band = std::nullopt);
    // The box of the glyphs drawn at `origins`, each covering `glyph`
    // around its origin.
    static PixelBox BoxOf(std::span<const platform::gdi::DevicePoint> origins, const PixelBox& glyph);
    // Draws what is gathered with the font and text colour selected in `dc`
    // (those its markers were started with) and empties the batch.
    void Flush(platform::gdi::DeviceContext& dc);

private:
    // Bounds the room a batch takes; each flush costs about as much as a few
    // glyphs.
    static constexpr std::size_t kMostMarkers = 4096;

    Key m_key;
    int m_drop = 0;
    PixelBox m_glyph;
    std::vector<platform::gdi::DevicePoint> m_origins;
};

} // namespace gks
