#include "gks/MarkerBatch.h"

#include "gks/Transformation.h"
#include "gks/gksMarker.h"
#include "platform/DeviceContext.h"

#include <string_view>

using platform::gdi::DeviceContext;

namespace gks {

bool MarkerBatch::Continues(const Key& key) const
{
    return !m_origins.empty() && key == m_key && m_origins.size() < kMostMarkers;
}

void MarkerBatch::Start(const Key& key, int drop)
{
    m_key = key;
    m_drop = drop;
}

void MarkerBatch::Add(std::span<const WorldPoint> world, const Transformation& mapping)
{
    const std::size_t first = m_origins.size();
    gksLine::Recompute(world, mapping, gksMarker::kMinPoints, m_origins);
    for (std::size_t i = first; i < m_origins.size(); ++i)
        m_origins[i].y = clampedTruncate(double(m_origins[i].y) + m_drop);
}

void MarkerBatch::Flush(DeviceContext& dc)
{
    if (m_origins.empty())
        return;
    dc.textOutAtEach(m_origins, std::string_view(&m_key.character, 1));
    m_origins.clear();
}

} // namespace gks
