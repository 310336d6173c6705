/*
 * Gathers marker origins that share one character, size and colour, so that a segment can draw
 * them with one text call. Add maps world points into origins, measures their box and drops
 * markers outside a band. Flush draws the batch and empties it.
 */
#include "gks/MarkerBatch.h"

#include "gks/Transformation.h"
#include "gks/gksMarker.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <string_view>

using platform::gdi::DeviceContext;

namespace gks {

bool MarkerBatch::Continues(const Key& key) const
{
    // An empty batch never continues, so the first marker always goes through Start. At 4096
    // origins the batch stops continuing.
    return !m_origins.empty() && key == m_key && m_origins.size() < kMostMarkers;
}

void MarkerBatch::Start(const Key& key, int drop, const PixelBox& glyph)
{
    m_key = key;
    m_drop = drop;
    m_glyph = glyph;
}

PixelBox MarkerBatch::Add(std::span<const WorldPoint> world, const Transformation& mapping,
                          const std::optional<PixelBox>& band)
{
    const std::size_t first = m_origins.size();
    // Only the origins from first on belong to this polymarker.
    gksLine::Recompute(world, mapping, gksMarker::kMinPoints, m_origins);
    for (std::size_t i = first; i < m_origins.size(); ++i)
        m_origins[i].y = clampedTruncate(double(m_origins[i].y) + m_drop);
    const PixelBox box = BoxOf(std::span(m_origins).subspan(first), m_glyph);
    // A polymarker wholly outside the band is taken back out, but its box is still answered.
    if (band && !box.meets(*band)) {
        m_origins.resize(first);
        return box;
    }
    if (band && m_origins.size() - first > 1) {
        // A polymarker across bands: only its markers in this one.
        const auto misses = [&](const platform::gdi::DevicePoint& p) {
            return !BoxOf(std::span(&p, 1), m_glyph).meets(*band);
        };
        m_origins.erase(std::remove_if(m_origins.begin() + std::ptrdiff_t(first), m_origins.end(), misses),
                        m_origins.end());
    }
    return box;
}

PixelBox MarkerBatch::BoxOf(std::span<const platform::gdi::DevicePoint> origins, const PixelBox& glyph)
{
    // No origins, or an empty glyph, give an empty box, which meets nothing.
    if (origins.empty() || glyph.empty())
        return PixelBox {};
    const platform::gdi::PointExtent extent = platform::gdi::extentOf(origins);
    // Glyph edges are offsets from an origin. Origins from x 10 to 30, with glyph left -4 and
    // right 5, give a box from 6 to 35.
    return PixelBox { PixelBox::edge(extent.least.x + glyph.left), PixelBox::edge(extent.least.y + glyph.top),
                      PixelBox::edge(extent.most.x + glyph.right), PixelBox::edge(extent.most.y + glyph.bottom) };
}

void MarkerBatch::Flush(DeviceContext& dc)
{
    if (m_origins.empty())
        return;
    dc.textOutAtEach(m_origins, std::string_view(&m_key.character, 1));
    m_origins.clear();
}

} // namespace gks
