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
    devicePoints.clear();
    if (count < 1)
        return;
    DevicePoint last{mapping.worldToDeviceX(xs[0]), mapping.worldToDeviceY(ys[0])};
    devicePoints.push_back(last);
    for (int i = 1; i < count; ++i) {
        const DevicePoint next{mapping.worldToDeviceX(xs[i]), mapping.worldToDeviceY(ys[i])};
        if (next != last) {
            devicePoints.push_back(next);
            last = next;
        }
    }
    while (int(devicePoints.size()) < minPoints)
        devicePoints.push_back(last);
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
