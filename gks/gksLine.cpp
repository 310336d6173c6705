/*
 * Records and draws polylines. A Record maps its world points into the pass's shared device-point
 * buffer, boxes them with a pen margin, and draws them unless the pass culls that box. A gksLine
 * keeps its own copy of the coordinates and of the device points. Both paths build their device
 * points with Recompute, which drops repeated device points and pads the result to a minimum
 * count.
 */
#include "gks/gksLine.h"

#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>

using platform::gdi::DevicePoint;

void gksLine::Record::SetPen(int style, int width, int colour)
{
    penStyle = style;
    penWidth = width;
    penColour = colour;
}

gks::PixelBox gksLine::Record::Draw(gks::DrawingPass& pass) const
{
    const gks::PixelBox box = Measure(pass);
    // A culled line still returns its box, and no pen is selected for it.
    if (pass.Culled(box))
        return box;
    pass.cache.UsePen(pass.dc, penStyle, penWidth, penColour);
    pass.dc.polyline(pass.devicePoints);
    return box;
}

gks::PixelBox gksLine::Record::Measure(gks::DrawingPass& pass) const
{
    // Records share the pass's buffer; clearing it here makes the polyline in Draw use only this
    // record's points.
    pass.devicePoints.clear();
    Recompute(worldPoints(), pass.mapping, kMinPoints, pass.devicePoints);
    return BoxOf(pass.devicePoints, penWidth);
}

gks::PixelBox gksLine::BoxOf(std::span<const DevicePoint> points, int penWidth)
{
    if (points.empty())
        return gks::PixelBox {};
    const platform::gdi::PointExtent extent = platform::gdi::extentOf(points);
    // Half the pen each side for its round ends, and two pixels for the
    // half-pixel shift of a stroke on a framebuffer of blocks and rounding.
    const int margin = std::clamp(penWidth, 1, 1 << 20) / 2 + 2;
    return gks::PixelBox::around(extent.least.x, extent.least.y, extent.most.x, extent.most.y, margin);
}

gksLine::gksLine(const Record& record, const gks::Transformation& mapping)
    : gksLine(gks::kLine, record.worldPoints(), record.penStyle, record.penWidth, record.penColour, kMinPoints, mapping)
{
}

gksLine::gksLine(int type, std::span<const gks::WorldPoint> world, int style, int width, int colour, int leastPoints,
                 const gks::Transformation& mapping)
    : gksObject(type)
    , count(int(world.size()))
    , minPoints(leastPoints)
    , penStyle(style)
    , penWidth(width)
    , penColour(colour)
{
    for (const gks::WorldPoint& p : world) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // devicePoints starts empty here, so Recompute writes from index 0.
    Recompute(world, mapping, minPoints, devicePoints);
}

void gksLine::Recompute(std::span<const gks::WorldPoint> world, const gks::Transformation& mapping, int minPoints,
                        std::vector<DevicePoint>& devicePoints)
{
    // Map every point first (a loop the compiler can vectorise), then drop
    // each point equal to the last one kept, in place.
    const std::size_t first = devicePoints.size();
    const int count = int(world.size());
    devicePoints.resize(first + world.size());
    DevicePoint* points = devicePoints.data() + first;
    for (int i = 0; i < count; ++i)
        points[i] = DevicePoint { mapping.worldToDeviceX(world[i].x), mapping.worldToDeviceY(world[i].y) };
    // The first point is always kept, so kept starts at 1 when there is any point and at 0 when
    // there is none.
    int kept = std::min(count, 1);
    for (int i = 1; i < count; ++i) {
        // Only consecutive repeats go: A, A, B, A keeps A, B, A.
        if (points[i] != points[kept - 1])
            points[kept++] = points[i];
    }
    devicePoints.resize(first + std::size_t(kept));
    // With no points there is no last point to repeat, so nothing is padded.
    if (kept == 0)
        return;
    // When points collapse, for example one pixel with minPoints 2, the last point is repeated
    // until there are minPoints of them.
    for (; kept < minPoints; ++kept)
        devicePoints.push_back(devicePoints.back());
}
