#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <span>
#include <string>
#include <unordered_map>

class QBrush;
class QIODevice;
class QImage;
class QPainterPath;
class QPen;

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

// Writes SVG as it is drawn: each figure becomes its element at once and
// reaches the output in blocks, so that the memory a picture needs does not
// grow with it (Qt's generator keeps the whole body as one string until the
// end). A figure drawn many times (a marker) is defined once and each copy
// placed with <use>, some fifty bytes where its path would take hundreds.
class SvgStream {
public:
    SvgStream(QIODevice& output, const SvgPicture& picture);

    void begin();
    void end();

    // What maps the coordinates of the figures that follow to the picture's.
    void setTransform(const QTransform& transform);
    // One figure: stroked with `pen` unless it is Qt::NoPen, filled with
    // `fill` unless that is Qt::NoBrush.
    void drawPath(const QPainterPath& path, const QPen& pen, const QBrush& fill, double opacity);
    // `figure` filled with `fill` at each of `places` (its origin there).
    void fillCopies(const QPainterPath& figure, std::span<const QPointF> places, const QBrush& fill, double opacity);
    void drawImage(const QRectF& target, const QImage& image);

private:
    void appendNumber(double value);
    void appendPathData(const QPainterPath& path);
    void appendPen(const QPen& pen);
    void appendFill(const QBrush& fill, double opacity);
    void appendColour(const char* attribute, const QColor& colour, const char* opacityAttribute, double opacity);
    void appendText(const QString& text);
    void append(std::string_view text) { m_buffer.append(text); }
    // The id of `figure`'s definition, written before its first use.
    int figureId(const QPainterPath& figure);
    void flushIfFull();
    void flush();

    QIODevice& m_output;
    SvgPicture m_picture;
    std::string m_buffer;
    QTransform m_transform;
    bool m_inGroup = false;
    std::unordered_map<std::string, int> m_figures;
};

} // namespace platform
