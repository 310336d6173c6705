/*
 * Writes an SVG document into a memory buffer and hands it to the output device in blocks. begin
 * writes the header, with the picture's physical size in millimetres worked out from its
 * resolution, and its title. Figures, definitions, placements and images follow, each written
 * under the transform last set. setTransform keeps at most one <g> group open and closes it when
 * the transform changes. end closes any open group and the document, then writes what is left in
 * the buffer.
 */
#include "platform/gdi/SvgStream.h"

#include <QBrush>
#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// The output is written in blocks of about this size.
constexpr std::size_t kBlockBytes = 256 * 1024;

// Drawing units are an eighth of a screen pixel or 1/1200 inch: a hundredth
// of one is finer than any viewer shows.
constexpr double kPrecision = 100;

// RoundCap and any style not named here are written as "round".
const char* capName(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::FlatCap: return "butt";
    case Qt::SquareCap: return "square";
    default: return "round";
    }
}

// MiterJoin and SvgMiterJoin both become "miter"; RoundJoin and any other style become "round".
const char* joinName(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin: return "miter";
    case Qt::BevelJoin: return "bevel";
    default: return "round";
    }
}

} // namespace

SvgStream::SvgStream(QIODevice& output, const SvgPicture& picture)
    : m_output(output)
    , m_picture(picture)
{
    // Holds one block plus room for the element that pushes the buffer past the threshold, so most
    // appends need no reallocation.
    m_buffer.reserve(kBlockBytes + 4096);
}

void SvgStream::begin()
{
    // For example, at a resolution of 96 a unit is 25.4 / 96 ≈ 0.2646 mm, so a width of 960 units
    // is written as 254 mm.
    const double mmPerUnit = 25.4 / m_picture.resolution;
    append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"");
    appendNumber(m_picture.size.width() * mmPerUnit);
    append("mm\" height=\"");
    appendNumber(m_picture.size.height() * mmPerUnit);
    append("mm\" viewBox=\"");
    appendNumber(m_picture.viewBox.x());
    append(" ");
    appendNumber(m_picture.viewBox.y());
    append(" ");
    appendNumber(m_picture.viewBox.width());
    append(" ");
    appendNumber(m_picture.viewBox.height());
    append("\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
           "baseProfile=\"tiny\">\n<title>");
    appendText(m_picture.title);
    append("</title>\n<desc>Drawn by EkAPI</desc>\n");
}

void SvgStream::end()
{
    // Going back to identity closes any open group before </svg>, so groups stay balanced.
    setTransform(QTransform());
    append("</svg>\n");
    flush();
}

void SvgStream::setTransform(const QTransform& transform)
{
    // Figures drawn in a row under the same transform share one <g>; only a change closes the
    // group and opens another.
    if (transform == m_transform)
        return;
    if (m_inGroup)
        append("</g>\n");
    m_transform = transform;
    // An identity transform opens no group, so its figures are written at the top level.
    m_inGroup = !transform.isIdentity();
    if (!m_inGroup)
        return;
    append("<g transform=\"matrix(");
    const double values[] = { transform.m11(), transform.m12(), transform.m21(),
                              transform.m22(), transform.dx(),  transform.dy() };
    for (std::size_t k = 0; k < std::size(values); ++k) {
        if (k > 0)
            append(" ");
        // The matrix scales everything inside: it keeps its full precision.
        char digits[64];
        // Without a format, to_chars writes the shortest text that reads back as the same double.
        const auto end = std::to_chars(digits, digits + sizeof digits, values[k]).ptr;
        m_buffer.append(digits, end);
    }
    append(")\">\n");
}

void SvgStream::drawFigure(const SvgFigure& figure)
{
    append("<path d=\"");
    appendPathData(figure.path);
    append("\"");
    appendFill(figure.fill, figure.opacity);
    // The fill rule is written only for filled figures, since it has no effect on a stroke.
    if (figure.fill.style() != Qt::NoBrush)
        append(figure.path.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : " fill-rule=\"nonzero\"");
    if (figure.pen.style() != Qt::NoPen) {
        appendColour(" stroke=\"", figure.pen.color(), " stroke-opacity=\"", figure.opacity);
        appendPen(figure.pen);
    }
    append("/>\n");
    flushIfFull();
}

int SvgStream::define(std::span<const SvgFigure> figures)
{
    // Numbering starts at 1, so a caller can use 0 to mean nothing defined yet.
    const int number = ++m_definitions;
    append("<defs><g id=\"d");
    append(std::to_string(number));
    append("\">\n");
    // drawFigure may flush partway through the group; the output is still written in the same
    // order.
    for (const SvgFigure& figure : figures)
        drawFigure(figure);
    append("</g></defs>\n");
    return number;
}

void SvgStream::place(int number, QPointF offset)
{
    append("<use xlink:href=\"#d");
    append(std::to_string(number));
    append("\" x=\"");
    // The offset is in the coordinates of the current group, so the caller sets the transform
    // before placing.
    appendNumber(offset.x());
    append("\" y=\"");
    appendNumber(offset.y());
    append("\"/>\n");
    flushIfFull();
}

void SvgStream::drawImage(const QRectF& target, const QImage& image)
{
    // The image is encoded as PNG in memory and embedded inline as a base64 data URI.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    append("<image x=\"");
    appendNumber(target.x());
    append("\" y=\"");
    appendNumber(target.y());
    append("\" width=\"");
    appendNumber(target.width());
    append("\" height=\"");
    appendNumber(target.height());
    // A value of "none" stretches the image to fill the target rectangle, as drawing a pixmap into
    // a rectangle does.
    append("\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,");
    append(png.toBase64().toStdString());
    append("\"/>\n");
    flushIfFull();
}

void SvgStream::appendNumber(double value)
{
    // For example, 12.3456 becomes 12.35; -0.004 rounds to -0, which compares equal to 0 and is
    // replaced.
    double rounded = std::round(value * kPrecision) / kPrecision;
    if (rounded == 0)
        rounded = 0; // never "-0"
    char digits[64];
    // Fixed notation never uses an exponent, and it writes no trailing zeros: 3.0 is written as
    // "3".
    const auto end = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed).ptr;
    m_buffer.append(digits, end);
}

void SvgStream::appendPathData(const QPainterPath& path)
{
    const auto point = [this](const QPainterPath::Element& e) {
        appendNumber(e.x);
        append(" ");
        appendNumber(e.y);
    };
    // A curve is its CurveToElement followed by two data elements, giving "Cx1 y1 x2 y2 x3 y3"; a
    // command letter needs no space before its number.
    for (int k = 0; k < path.elementCount(); ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        switch (e.type) {
        case QPainterPath::MoveToElement: append("M"); break;
        case QPainterPath::LineToElement: append("L"); break;
        case QPainterPath::CurveToElement: append("C"); break;
        case QPainterPath::CurveToDataElement: append(" "); break;
        }
        point(e);
    }
}

void SvgStream::appendPen(const QPen& pen)
{
    // A width of 0 is a line one device pixel wide, as Qt draws it.
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    append(" stroke-width=\"");
    appendNumber(width);
    append("\" stroke-linecap=\"");
    append(capName(pen.capStyle()));
    append("\" stroke-linejoin=\"");
    append(joinName(pen.joinStyle()));
    append("\"");
    // A miter limit is written only for miter joins, the only joins it affects.
    if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin) {
        append(" stroke-miterlimit=\"");
        appendNumber(pen.miterLimit());
        append("\"");
    }
    if (pen.style() != Qt::SolidLine) {
        // Qt's dashes count in pen widths.
        append(" stroke-dasharray=\"");
        const QList<qreal> dashes = pen.dashPattern();
        // For example, a pattern of 4 and 2 at width 1.5 is written as "6,3".
        for (qsizetype k = 0; k < dashes.size(); ++k) {
            if (k > 0)
                append(",");
            appendNumber(dashes[k] * width);
        }
        append("\"");
        if (pen.dashOffset() != 0) {
            append(" stroke-dashoffset=\"");
            appendNumber(pen.dashOffset() * width);
            append("\"");
        }
    }
    // A cosmetic pen keeps its width on screen, so the stroke is not scaled by the group's
    // transform.
    if (pen.isCosmetic())
        append(" vector-effect=\"non-scaling-stroke\"");
}

// Solid fills only: patterns and textures have no SVG form here (a hatch on
// a page reaches the device as bands of lines).
void SvgStream::appendFill(const QBrush& fill, double opacity)
{
    if (fill.style() != Qt::SolidPattern) {
        append(" fill=\"none\"");
        return;
    }
    appendColour(" fill=\"", fill.color(), " fill-opacity=\"", opacity);
}

void SvgStream::appendColour(const char* attribute, const QColor& colour, const char* opacityAttribute, double opacity)
{
    append(attribute);
    append(colour.name(QColor::HexRgb).toStdString());
    append("\"");
    // The colour's alpha is multiplied by the painter's opacity: 0.5 × 0.5 gives 0.25. At 1 no
    // opacity attribute is written, since SVG's default is 1.
    const double alpha = colour.alphaF() * opacity;
    if (alpha < 1) {
        append(opacityAttribute);
        appendNumber(alpha);
        append("\"");
    }
}

// A title in XML's text: its markup characters escaped, the control
// characters XML forbids left out.
void SvgStream::appendText(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            kept += c;
    append(kept.toHtmlEscaped().toStdString());
}

void SvgStream::flushIfFull()
{
    // The buffer is checked only when an element is complete, so a block can exceed kBlockBytes by
    // one element, such as a large image.
    if (m_buffer.size() >= kBlockBytes)
        flush();
}

void SvgStream::flush()
{
    m_output.write(m_buffer.data(), qint64(m_buffer.size()));
    m_buffer.clear();
}

} // namespace platform
