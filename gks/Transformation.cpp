/*
 * Computes the coefficients of the world-to-device mapping and the clip rectangle from the window,
 * viewport, clipping flag and drawing-area size, and maps device pixels back to world coordinates.
 * SetDrawingArea sizes the drawing area. ComputeTransformation derives the coefficients from that
 * size and the current limits. ApplyMapping stores new limits, recomputes, and puts the clip on a
 * context. The coefficients stay stale until ComputeTransformation runs after either kind of
 * change.
 */
#include "gks/Transformation.h"

#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cmath>

using platform::gdi::DeviceContext;
using platform::gdi::DeviceRect;

namespace gks {

namespace {

bool usableScale(float k)
{
    return std::isfinite(k) && k != 0.0f;
}

std::uint16_t drawingSide(int pixels)
{
    // A side is a 16-bit quantity; a page beyond it is drawn at the largest.
    return std::uint16_t(std::clamp(pixels, 1, 0xFFFF));
}

// Region rectangles are normalised, so a mirrored viewport clips to the same
// area as its unmirrored twin.
DeviceRect normalisedRect(int x0, int y0, int x1, int y1)
{
    return DeviceRect { std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1) };
}

} // namespace

void Transformation::ComputeTransformation()
{
    // The differences are taken in double so that large coordinates keep their extent; a viewport
    // 0..1 over a window 0..10 gives kx 0.1.
    const float kx = float((double(viewport.x1) - viewport.x0) / (double(window.x1) - window.x0));
    const float ky = float((double(viewport.y1) - viewport.y0) / (double(window.y1) - window.y0));
    const bool finiteOrigins = std::isfinite(window.x0) && std::isfinite(window.y0) && std::isfinite(viewport.x0)
        && std::isfinite(viewport.y0);
    // A zero, infinite or NaN scale, or a non-finite origin, leaves all six window-to-viewport
    // coefficients as they were.
    if (usableScale(kx) && usableScale(ky) && finiteOrigins) {
        m_c.wx0 = window.x0;
        m_c.wy0 = window.y0;
        m_c.kx = kx;
        m_c.ky = ky;
        m_c.ox = viewport.x0;
        m_c.oy = viewport.y0;
    }
    // sx spans the width minus one, so normalised 0 and 1 land on the first and last columns: a
    // width of 641 gives 640.
    m_c.sx = float(m_drawingWidth - 1);
    m_c.sy = float((m_drawingHeight - 1) / double(kAspect));

    m_clipRegion.reset();
    if (clipping == 1) {
        // Viewport y1 is the top in normalised space, so it gives the smaller device y; here the
        // flip uses m_drawingHeight.
        m_clipRegion =
            normalisedRect(rnd(double(m_c.sx) * viewport.x0), m_drawingHeight - rnd(double(m_c.sy) * viewport.y1),
                           rnd(double(m_c.sx) * viewport.x1), m_drawingHeight - rnd(double(m_c.sy) * viewport.y0));
    }
}

void Transformation::ApplyMapping(DeviceContext& dc, const Limits& newViewport, const Limits& newWindow,
                                  int newClipping)
{
    viewport = newViewport;
    window = newWindow;
    clipping = newClipping;
    ComputeTransformation();
    if (m_clipRegion)
        dc.setClipRect(*m_clipRegion);
    else
        dc.removeClip();
}

void Transformation::SetDrawingArea(int left, int top, int right, int bottom)
{
    // The sums are taken in double so right - left + 1 cannot overflow, and each side is at least
    // 1.
    const int width = clampedTruncate(std::max(1.0, double(right) - left + 1));
    const int height = clampedTruncate(std::max(1.0, double(bottom) - top + 1));
    // An area taller than kAspect allows keeps its width and derives its height from it; otherwise
    // it keeps its height and derives its width.
    if (double(height) / width > kAspect) {
        m_drawingWidth = drawingSide(width);
        m_drawingHeight = drawingSide(rnd(width * double(kAspect)));
    } else {
        m_drawingWidth = drawingSide(rnd(height / double(kAspect)));
        m_drawingHeight = drawingSide(height);
    }
    m_flipHeight = m_drawingHeight;
}

float Transformation::deviceToWorldX(int ix) const
{
    // The inverse of worldToDeviceX, rounding to float after each step.
    const float normalised = float(ix / double(m_c.sx));
    const float inViewport = float(double(normalised) - m_c.ox);
    const float inWindow = float(inViewport / double(m_c.kx));
    return float(double(inWindow) + m_c.wx0);
}

float Transformation::deviceToWorldY(int iy) const
{
    // Device y grows downward, so it is subtracted from the flip height first.
    const float normalised = float((double(m_flipHeight) - iy) / m_c.sy);
    const float inViewport = float(double(normalised) - m_c.oy);
    const float inWindow = float(inViewport / double(m_c.ky));
    return float(double(inWindow) + m_c.wy0);
}

std::pair<float, float> Transformation::deviceUnitsPerWorldUnit() const
{
    return { float(double(m_c.sx) * m_c.kx), float(double(m_c.sy) * m_c.ky) };
}

} // namespace gks
