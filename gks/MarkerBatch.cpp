#include "gks/MarkerBatch.h"

#include "gks/Transformation.h"
#include "platform/DeviceContext.h"

#include <string_view>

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

void MarkerBatch::Add(std::span<const DevicePoint> points)
{
    for (const DevicePoint& p : points)
        m_origins.push_back(DevicePoint{p.x, clampedTruncate(double(p.y) + m_drop)});
}

void MarkerBatch::Flush(DeviceContext& dc)
{
    if (m_origins.empty())
        return;
    dc.textOutAtEach(m_origins, std::string_view(&m_key.character, 1));
    m_origins.clear();
}

} // namespace gks
