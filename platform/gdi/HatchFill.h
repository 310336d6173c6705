#pragma once

#include <QBrush>
#include <QPainterPath>

#include <optional>

namespace platform::gdi {

// The six hatches are Qt's patterns of 8 by 8 screen pixels. Drawn anywhere
// else they keep that look: on a framebuffer of blocks (a device pixel ratio
// above 1) each pixel of the pattern becomes a block, and on a page each
// line of the hatch becomes a band one screen pixel wide, eight apart, in
// whatever units the page has. Patterns and bands start at the device's
// origin.

// Qt's pattern for a hatch style (HatchStyle), or Qt::NoBrush for a style
// that is none.
Qt::BrushStyle hatchPattern(int hatch);

// The pattern as a texture for a framebuffer of `ratio` by `ratio` device
// pixels a pixel; the gaps show `background`, or what lies below without one.
QBrush hatchTile(int hatch, const QColor& ink, const std::optional<QColor>& background, int ratio);

// The lines of the hatch that cross `area`, as bands `pixel` wide and 8
// `pixel`s apart, where the pattern drawn with pixels of that size has its
// lines. The bands reach beyond `area`: cut them to the figure they fill.
QPainterPath hatchBands(int hatch, const QRectF& area, qreal pixel);

} // namespace platform::gdi
