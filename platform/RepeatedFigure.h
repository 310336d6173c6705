#pragma once

#include <QPainterPath>
#include <QPointF>

#include <optional>
#include <vector>

namespace platform {

// A path that is one figure drawn again and again, each copy moved: a run of
// markers reaches a paint engine as one path holding every glyph's outline.
struct RepeatedFigure {
    // The first copy, moved so that its first point is the origin.
    QPainterPath figure;
    // Where each copy's first point lies, in order.
    std::vector<QPointF> places;
};

// The figure and its places when `path` is two or more copies of one figure
// (each element the first copy's, moved by the same offset); nothing when it
// is not, so that a caller draws it as it is.
std::optional<RepeatedFigure> findRepeatedFigure(const QPainterPath& path);

} // namespace platform
