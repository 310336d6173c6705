#include "gks/gksLine.h"

#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/DeviceContext.h"

gksLine::gksLine(const float* x, const float* y, int n, int style, int width, int colour,
                 const gks::Transformation& mapping)
    : gksLine(gks::kLine, x, y, n, style, width, colour, 2, mapping)
{
}

gksLine::gksLine(int type, const float* x, const float* y, int n, int style, int width, int colour,
                 int leastPoints, const gks::Transformation& mapping)
    : gksObject(type)
    , xs(x, x + std::max(n, 0))
    , ys(y, y + std::max(n, 0))
    , count(std::max(n, 0))
    , minPoints(leastPoints)
    , penStyle(style)
    , penWidth(width)
    , penColour(colour)
{
    devicePoints.reserve(std::size_t(std::max(count, minPoints)));
    Recompute(mapping);
}

void gksLine::Recompute(const gks::Transformation& mapping)
{
    // Map every point first (a loop the compiler can vectorise), then drop
    // each point equal to the last one kept, in place.
    devicePoints.resize(std::size_t(count));
    DevicePoint* points = devicePoints.data();
    for (int i = 0; i < count; ++i)
        points[i] = DevicePoint{mapping.worldToDeviceX(xs[i]), mapping.worldToDeviceY(ys[i])};
    int kept = std::min(count, 1);
    for (int i = 1; i < count; ++i) {
        if (points[i] != points[kept - 1])
            points[kept++] = points[i];
    }
    devicePoints.resize(std::size_t(kept));
    if (kept == 0)
        return;
    while (int(devicePoints.size()) < minPoints)
        devicePoints.push_back(devicePoints.back());
}

void gksLine::Draw(DeviceContext& dc, gks::ResourceCache& cache) const
{
    cache.UsePen(dc, penStyle, penWidth, penColour);
    dc.polyline(devicePoints);
}

void gksLine::SetPen(int style, int width, int colour)
{
    penStyle = style;
    penWidth = width;
    penColour = colour;
}
