#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <span>
#include <string>

class QIODevice;
class QImage;

namespace platform {

// What an SVG picture holds: `size` units of drawing, shown as `resolution`
// units an inch, and the part of them the picture shows (`viewBox`; a page's
// margins lie before the drawing's origin).
struct SvgPicture {
    QSize size;
    QRectF viewBox;
    int resolution = 96;
    QString title;
};

// One figure as drawn: stroked with `pen` unless it is Qt::NoPen, filled with
// `fill` unless that is Qt::NoBrush.
struct SvgFigure {
    QPainterPath path;
    QPen pen;
    QBrush fill;
    double opacity = 1;
};

// Writes SVG as it is drawn: each figure becomes its element at once and
// reaches the output in blocks, so that the memory a picture needs does not
// grow with it (Qt's generator keeps the whole body as one string until the
// end). A drawing placed many times (a marker) is defined once and each copy
// placed with <use>, some fifty bytes where its paths would take hundreds.
class SvgStream {
public:
    SvgStream(QIODevice& output, const SvgPicture& picture);

    void begin();
    void end();

    // What maps the coordinates of the figures that follow to the picture's.
    void setTransform(const QTransform& transform);
    void drawFigure(const SvgFigure& figure);
    // Defines a drawing of `figures` to be placed later; returns its number.
    int define(std::span<const SvgFigure> figures);
    // The drawing `number` (define), moved by `offset`.
    void place(int number, QPointF offset);
    void drawImage(const QRectF& target, const QImage& image);

private:
    void appendNumber(double value);
    void appendPathData(const QPainterPath& path);
    void appendPen(const QPen& pen);
    void appendFill(const QBrush& fill, double opacity);
    void appendColour(const char* attribute, const QColor& colour, const char* opacityAttribute, double opacity);
    void appendText(const QString& text);
    void append(std::string_view text) { m_buffer.append(text); }
    void flushIfFull();
    void flush();

    QIODevice& m_output;
    SvgPicture m_picture;
    std::string m_buffer;
    QTransform m_transform;
    bool m_inGroup = false;
    int m_definitions = 0;
};

} // namespace platform
