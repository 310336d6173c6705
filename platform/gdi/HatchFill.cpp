#include "platform/gdi/HatchFill.h"

#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace platform::gdi {

namespace {

constexpr int kPeriod = 8;

// Where the lines of Qt's patterns lie in each 8 by 8 cell: the horizontal
// line in row 3, the vertical one in column 4; a falling diagonal through
// the pixels with x - y a multiple of 8, a rising one through those with
// x + y one short of a multiple of 8. The diagonals' pixel centres lie on
// x - y = 8k and x + y = 8k.
constexpr int kHorizontalRow = 3;
constexpr int kVerticalColumn = 4;

struct HatchLines {
    bool horizontal = false;
    bool vertical = false;
    bool falling = false;
    bool rising = false;
};

HatchLines linesOf(int hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal: return { true, false, false, false };
    case HatchStyle::Vertical: return { false, true, false, false };
    case HatchStyle::ForwardDiagonal: return { false, false, true, false };
    case HatchStyle::BackwardDiagonal: return { false, false, false, true };
    case HatchStyle::Cross: return { true, true, false, false };
    case HatchStyle::DiagonalCross: return { false, false, true, true };
    default: return {};
    }
}

// The multiples k of `step` from just before `low` to just after `high`.
template <typename Visit>
void forEachPeriod(qreal low, qreal high, qreal step, Visit&& visit)
{
    for (qreal k = std::floor(low / step) - 1, last = std::ceil(high / step) + 1; k <= last; ++k)
        visit(k * step);
}

// A diagonal band between the lines x = y * slope + offset -+ half, from
// the top of `area` to its bottom (slope 1 falls, -1 rises).
QPolygonF diagonalBand(const QRectF& area, qreal slope, qreal offset, qreal half)
{
    const qreal top = area.top(), bottom = area.bottom();
    return QPolygonF({ QPointF(slope * top + offset - half, top), QPointF(slope * top + offset + half, top),
                       QPointF(slope * bottom + offset + half, bottom), QPointF(slope * bottom + offset - half, bottom),
                       QPointF(slope * top + offset - half, top) });
}

} // namespace

Qt::BrushStyle hatchPattern(int hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal: return Qt::HorPattern;
    case HatchStyle::Vertical: return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case HatchStyle::Cross: return Qt::CrossPattern;
    case HatchStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

QBrush hatchTile(int hatch, const QColor& ink, const std::optional<QColor>& background, int ratio)
{
    QImage cell(kPeriod, kPeriod, QImage::Format_ARGB32_Premultiplied);
    cell.fill(background ? *background : QColor(Qt::transparent));
    {
        QPainter painter(&cell);
        painter.fillRect(cell.rect(), QBrush(ink, hatchPattern(hatch)));
    }
    // The tile has the device's pixels, scaled back to the context's by the
    // brush. (A tile with a device pixel ratio would do the same, but after a
    // fill with one Qt 6.4 places the next glyph runs at device coordinates.)
    QBrush tile(cell.scaled(kPeriod * ratio, kPeriod * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    tile.setTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    return tile;
}

QPainterPath hatchBands(int hatch, const QRectF& area, qreal pixel)
{
    const HatchLines lines = linesOf(hatch);
    const qreal period = kPeriod * pixel;
    QPainterPath bands;
    if (lines.horizontal)
        forEachPeriod(area.top(), area.bottom(), period, [&](qreal y) {
            bands.addRect(QRectF(area.left(), y + kHorizontalRow * pixel, area.width(), pixel));
        });
    if (lines.vertical)
        forEachPeriod(area.left(), area.right(), period, [&](qreal x) {
            bands.addRect(QRectF(x + kVerticalColumn * pixel, area.top(), pixel, area.height()));
        });
    // Qt's diagonals step one pixel a row: a band one pixel wide across.
    if (lines.falling)
        forEachPeriod(area.left() - area.bottom(), area.right() - area.top(), period,
                      [&](qreal offset) { bands.addPolygon(diagonalBand(area, 1, offset, pixel / 2)); });
    if (lines.rising)
        forEachPeriod(area.left() + area.top(), area.right() + area.bottom(), period,
                      [&](qreal offset) { bands.addPolygon(diagonalBand(area, -1, offset, pixel / 2)); });
    bands.setFillRule(Qt::WindingFill);
    return bands;
}

} // namespace platform::gdi
