#include "gks/gksPolygon.h"

#include "gks/ResourceCache.h"
#include "platform/DeviceContext.h"

gksPolygon::gksPolygon(const float* x, const float* y, int n, int style, int colour, int lineColour, int edge,
                       const gks::Transformation& mapping)
    : gksLine(gks::kPolygon, x, y, n, edge != 0 ? PenStyle::Solid : PenStyle::Null, 1, lineColour, 3, mapping)
    , fillStyle(style)
    , fillColour(colour)
{
}

void gksPolygon::Draw(DeviceContext& dc, gks::ResourceCache& cache) const
{
    cache.UsePen(dc, penStyle, penWidth, penColour);
    cache.UseBrush(dc, fillStyle, fillColour);
    dc.polygon(devicePoints);
}
