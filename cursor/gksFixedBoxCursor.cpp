#include "cursor/gksFixedBoxCursor.h"

#include "gks/GraphicsState.h"

using platform::gdi::DevicePoint;

namespace cursor {

gksFixedBoxCursor::gksFixedBoxCursor(int mode, const float* parameters, int value, int notify)
    : gksBoxCursor(mode, parameters, value, notify)
{
    if (parameters) {
        width = parameters[0];
        height = parameters[1];
    }
    const auto [px, py] = gks::State().mapping.deviceUnitsPerWorldUnit();
    // Clamped like every device coordinate, so that no size overflows.
    widthPixels = gks::clampedTruncate(double(width) * px + 0.5);
    heightPixels = gks::clampedTruncate(double(height) * py + 0.5);
}

void gksFixedBoxCursor::PlaceAt(int x, int y)
{
    points[0] = DevicePoint { x, y };
    // In doubles and clamped: the corner of a box of any size overflows nothing.
    points[1] =
        DevicePoint { gks::clampedTruncate(double(x) + widthPixels), gks::clampedTruncate(double(y) - heightPixels) };
}

void gksFixedBoxCursor::LButtonDown(BandCanvas* dc, int x, int y)
{
    if (active)
        Draw(dc);
    points.assign(2, DevicePoint { x, y });
    PlaceAt(x, y);
    active = 1;
    Draw(dc);
}

void gksFixedBoxCursor::MouseMove(BandCanvas* dc, int x, int y)
{
    if (!active)
        return;
    Draw(dc);
    PlaceAt(x, y);
    Draw(dc);
}

} // namespace cursor
