#pragma once

#include "gks/Limits.h"
#include "platform/gdi/GdiObjects.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

// Device coordinates are kept within this distance of the origin, so that no
// world coordinate (1e30, infinity, NaN) can overflow a conversion to integer
// or reach the painter as a value it cannot rasterise.
constexpr double kDeviceCoordinateLimit = 1 << 22;

// Truncates toward zero after clamping to the device range; NaN goes to the
// upper limit. Two comparisons the compiler turns into min/max, no branch.
inline int clampedTruncate(double v)
{
    v = v < kDeviceCoordinateLimit ? v : kDeviceCoordinateLimit;
    v = v > -kDeviceCoordinateLimit ? v : -kDeviceCoordinateLimit;
    return int(v);
}

// Adds one half, then truncates toward zero: rnd(-0.7) is 0.
inline int rnd(double v)
{
    return clampedTruncate(v + 0.5);
}

// The coefficients of the last computation, each kept as a 32-bit real.
struct Coefficients {
    float wx0 = 0.0f, wy0 = 0.0f;  // window origin
    float kx = 1.0f, ky = kAspect; // window-to-viewport scale
    float ox = 0.0f, oy = 0.0f;    // viewport origin
    float sx = 1.0f, sy = kAspect; // normalised-to-device scale
};

// The two-stage mapping world -> normalised -> device: the window onto the
// viewport, then normalised space onto the drawing area, the largest
// rectangle of height/width 0.75 that fits the view or the page, with y
// pointing down on the device.
class Transformation {
public:
    // In force for the mapping; the coefficients follow them at the next
    // ComputeTransformation.
    Limits window = kNormalisedSpace;
    Limits viewport = kNormalisedSpace;
    int clipping = 0; // 1 clips drawing to the viewport; other values do not

    // A window or viewport of zero or non-finite extent keeps the previous
    // window-to-viewport coefficients, so the mapping stays finite.
    void ComputeTransformation();
    void ApplyMapping(platform::gdi::DeviceContext& dc, const Limits& newViewport, const Limits& newWindow,
                      int newClipping);
    // Fits the drawing area to a rectangle whose right and bottom are the
    // width and height of a client rectangle at origin 0 (so 640 x 480
    // gives 641 x 481). Coefficients follow at the next computation.
    void SetDrawingArea(int left, int top, int right, int bottom);
    void DestroyClipRegion() { m_clipRegion.reset(); }
    void ResetWindowOrigin() { m_c.wx0 = m_c.wy0 = 0.0f; }

    int worldToDeviceX(float x) const { return rnd(((double(x) - m_c.wx0) * m_c.kx + m_c.ox) * m_c.sx); }
    int worldToDeviceY(float y) const
    {
        return clampedTruncate(m_flipHeight - (((double(y) - m_c.wy0) * m_c.ky + m_c.oy) * m_c.sy + 0.5));
    }
    float deviceToWorldX(int ix) const;
    float deviceToWorldY(int iy) const;
    std::pair<float, float> deviceUnitsPerWorldUnit() const;

    const Coefficients& coefficients() const { return m_c; }
    std::uint16_t drawingWidth() const { return m_drawingWidth; }
    std::uint16_t drawingHeight() const { return m_drawingHeight; }
    const std::optional<platform::gdi::DeviceRect>& clipRegion() const { return m_clipRegion; }

private:
    Coefficients m_c;
    std::uint16_t m_drawingWidth = 640;
    std::uint16_t m_drawingHeight = 480;
    int m_flipHeight = 479;
    std::optional<platform::gdi::DeviceRect> m_clipRegion;
};

} // namespace gks
