#pragma once

#include <QPaintEngine>
#include <QPainter>
#include <QPointF>

#include <functional>
#include <span>

namespace platform {

// A paint engine that places copies of a drawing itself: the SVG device
// defines the drawing once and places each copy with <use>. The device
// context hands such an engine a text meant for many places (the markers of
// a batch) drawn once, where any other device gets it drawn at each place.
class FigureCopies {
public:
    // The engine of `painter` when it places copies, else null.
    static FigureCopies* of(QPainter& painter) { return dynamic_cast<FigureCopies*>(painter.paintEngine()); }

    // `drawAt` draws at the point it is given; what it draws at the first of
    // `places` appears at each of them, moved, as if drawn there in turn.
    virtual void drawAtEach(std::span<const QPointF> places, const std::function<void(QPointF)>& drawAt) = 0;

protected:
    ~FigureCopies() = default;
};

} // namespace platform
