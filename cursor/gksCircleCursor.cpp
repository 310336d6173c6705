/*
 * Drives the circle rubber band. The press fixes the centre in points[0] and moves update the rim
 * point. The release erases the band, computes the world radius from centre and rim, and delivers
 * the centre through Complete. The outline is a polygon built from cosine and sine tables filled
 * once in the constructor.
 */
#include "cursor/gksCircleCursor.h"

#include "cursor/BandCanvas.h"
#include "gks/GraphicsState.h"

#include <cmath>

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;

namespace cursor {

namespace {

// The centre moved by an offset rounded to the nearest pixel, halves away
// from zero; clamped like every device coordinate, so that no sum overflows.
int offsetBy(int centre, double offset)
{
    return gks::clampedTruncate(double(centre) + std::round(offset));
}

} // namespace

gksCircleCursor::gksCircleCursor(int mode, const float* parameters, int value, int notify)
    : gksCursor(mode, parameters, value, notify)
{
    const double pi = 4.0 * std::atan(1.0);
    int i = 0;
    // Steps of 5 degrees from 0 give 73 angles, the last one at 360 so that the polygon closes.
    // The 360.01 bound keeps that last angle, and the count check stops the loop at kVertices.
    for (double a = 0.0; a < 360.01 && i < kVertices; a += 5.0, ++i) {
        cosTable[i] = float(std::cos(a * pi / 180.0));
        sinTable[i] = float(std::sin(a * pi / 180.0));
    }
}

void gksCircleCursor::LButtonDown(BandCanvas* dc, int x, int y)
{
    if (active)
        Draw(dc);
    points.assign(1, DevicePoint { x, y });
    rim = DevicePoint { x, y };
    active = 1;
    Draw(dc);
}

void gksCircleCursor::MouseMove(BandCanvas* dc, int x, int y)
{
    if (!active)
        return;
    Draw(dc);
    rim = DevicePoint { x, y };
    Draw(dc);
}

void gksCircleCursor::LButtonUp(BandCanvas* dc, int, int)
{
    if (!active)
        return;
    Draw(dc);
    const gks::Transformation& mapping = gks::State().mapping;
    const double cx = mapping.deviceToWorldX(points[0].x), cy = mapping.deviceToWorldY(points[0].y);
    const double rx = mapping.deviceToWorldX(rim.x), ry = mapping.deviceToWorldY(rim.y);
    // Both points are mapped to world coordinates first, so the radius is in world units: for
    // example, centre (0,0) and rim (3,4) give 5.
    radius = float(std::sqrt((cx - rx) * (cx - rx) + (cy - ry) * (cy - ry)));
    active = 0;
    Complete();
}

void gksCircleCursor::Draw(BandCanvas* dc)
{
    if (!dc)
        return;
    const double dx = double(points[0].x) - rim.x, dy = double(points[0].y) - rim.y;
    const int r = gks::clampedTruncate(std::sqrt(dx * dx + dy * dy));
    // A radius below one pixel, as right after a press when the rim equals the centre, draws
    // nothing.
    if (r < 1)
        return;
    DevicePoint polygon[kVertices];
    for (int i = 0; i < kVertices; ++i)
        polygon[i] = DevicePoint { offsetBy(points[0].x, cosTable[i] * double(r)),
                                   offsetBy(points[0].y, sinTable[i] * double(r)) };
    dc->paint(boundsAround(polygon, kVertices),
              [&](DeviceContext& context) { DrawInverted(context, [&](DeviceContext& c) { c.polyline(polygon); }); });
}

} // namespace cursor
