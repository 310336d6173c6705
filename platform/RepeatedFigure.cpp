#include "platform/RepeatedFigure.h"

#include <cmath>

namespace platform {

namespace {

// Copies come from one outline moved by a glyph's place; only the rounding
// of that addition may tell them apart.
bool sameCoordinate(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * (1 + std::abs(a) + std::abs(b));
}

// Whether the `length` elements from `start` are the first `length` moved by
// the offset of their first point.
bool isMovedCopy(const QPainterPath& path, int start, int length)
{
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element origin = path.elementAt(start);
    const double dx = origin.x - first.x, dy = origin.y - first.y;
    for (int k = 0; k < length; ++k) {
        const QPainterPath::Element a = path.elementAt(k);
        const QPainterPath::Element b = path.elementAt(start + k);
        if (a.type != b.type || !sameCoordinate(a.x + dx, b.x) || !sameCoordinate(a.y + dy, b.y))
            return false;
    }
    return true;
}

bool repeatsWithPeriod(const QPainterPath& path, int period)
{
    for (int start = period; start < path.elementCount(); start += period)
        if (!isMovedCopy(path, start, period))
            return false;
    return true;
}

RepeatedFigure split(const QPainterPath& path, int period)
{
    RepeatedFigure result;
    const QPointF first = path.elementAt(0);
    for (int k = 0; k < period; ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        const QPointF at = QPointF(e) - first;
        switch (e.type) {
        case QPainterPath::MoveToElement: result.figure.moveTo(at); break;
        case QPainterPath::LineToElement: result.figure.lineTo(at); break;
        case QPainterPath::CurveToElement: {
            const QPointF c2 = QPointF(path.elementAt(k + 1)) - first;
            const QPointF end = QPointF(path.elementAt(k + 2)) - first;
            result.figure.cubicTo(at, c2, end);
            k += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break; // taken with its curve
        }
    }
    result.figure.setFillRule(path.fillRule());
    result.places.reserve(std::size_t(path.elementCount() / period));
    for (int start = 0; start < path.elementCount(); start += period)
        result.places.push_back(path.elementAt(start));
    return result;
}

} // namespace

std::optional<RepeatedFigure> findRepeatedFigure(const QPainterPath& path)
{
    const int count = path.elementCount();
    // Each copy begins where a subpath begins; the first period that fits
    // is the figure (a figure of two equal parts is then two copies of one).
    for (int period = 1; period <= count / 2; ++period) {
        if (count % period != 0 || path.elementAt(period).type != QPainterPath::MoveToElement)
            continue;
        if (repeatsWithPeriod(path, period))
            return split(path, period);
    }
    return std::nullopt;
}

} // namespace platform
