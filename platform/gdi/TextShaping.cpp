// Decoding, shaping, placing and drawing a device context's 8-bit text; see
// TextShaping.h.
#include "platform/gdi/TextShaping.h"

#include "platform/gdi/FontMapper.h"
#include "platform/text/CallerText.h"
#include "platform/text/CodePages.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace platform::gdi {

namespace {

bool isSymbolFace(const Font& font)
{
    return font.realisation().codePage != &ansiCodePage();
}

// A text face reads the user program's text by the rule for all its text; a
// symbol face draws each byte as the symbol that it codes.
QString decode(const Font& font, std::string_view text)
{
    if (!isSymbolFace(font))
        return platform::decodeCallerBytes(text).text;
    const CodePage& codes = *font.realisation().codePage;
    QString result;
    result.reserve(qsizetype(text.size()));
    for (unsigned char byte : text) {
        const char32_t c = codes[byte];
        if (QChar::requiresSurrogates(c)) {
            result.append(QChar(QChar::highSurrogate(c)));
            result.append(QChar(QChar::lowSurrogate(c)));
        } else {
            result.append(QChar(char16_t(c)));
        }
    }
    return result;
}

} // namespace

std::vector<std::string_view> TextShaper::characters(const Font& font, std::string_view text)
{
    if (!isSymbolFace(font))
        return platform::callerCharacters(text);
    std::vector<std::string_view> bytes;
    for (size_t i = 0; i < text.size(); ++i)
        bytes.push_back(text.substr(i, 1));
    return bytes;
}

void TextShaper::draw(QPainter& painter, const TextStyle& style, int x, int y, std::string_view text)
{
    drawShaped(painter, style, shape(style.font, text), x, y);
}

void TextShaper::drawAtEach(QPainter& painter, const TextStyle& style, std::span<const DevicePoint> points,
                            std::string_view text)
{
    const ShapedText& shaped = shape(style.font, text);
    // One run keeps its glyphs in order, so it draws what the texts one by
    // one draw only when each text is one run and nothing is drawn under its
    // glyphs (an opaque background cell would cover the text before it).
    if (shaped.runs.size() != 1 || style.cellBackground) {
        for (const DevicePoint& p : points)
            drawShaped(painter, style, shaped, p.x, p.y);
        return;
    }
    drawAsOneRun(painter, style, points, shaped);
}

QRectF TextShaper::bounds(const TextStyle& style, int x, int y, std::string_view text)
{
    const ShapedText& shaped = shape(style.font, text);
    const Placement at = place(style, x, y, shaped);
    const QFontMetricsF& metrics = style.font->realisation().metrics;
    QRectF covered(at.left, at.baseline - metrics.ascent(), shaped.advance, metrics.ascent() + metrics.descent());
    for (const QGlyphRun& run : shaped.runs)
        covered = covered.united(run.boundingRect().translated(at.runOrigin(shaped)));
    return covered;
}

const TextShaper::ShapedText& TextShaper::shape(const FontRef& font, std::string_view bytes)
{
    const QString text = decode(*font, bytes);
    if (m_shaped.font == font && m_shaped.text == text)
        return m_shaped;
    QTextLayout layout(text, font->realisation().font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    m_shaped = ShapedText { font, text, layout.glyphRuns(), line.horizontalAdvance(), line.ascent() };
    return m_shaped;
}

TextShaper::Placement TextShaper::place(const TextStyle& style, int x, int y, const ShapedText& shaped)
{
    const QFontMetricsF& metrics = style.font->realisation().metrics;
    Placement at { double(x), double(y) };
    const int horizontal = style.align & TextAlign::HorizontalMask;
    if (horizontal == TextAlign::Center)
        at.left -= shaped.advance / 2;
    else if (horizontal == TextAlign::Right)
        at.left -= shaped.advance;

    const int vertical = style.align & TextAlign::VerticalMask;
    if (vertical == TextAlign::Top)
        at.baseline += metrics.ascent();
    else if (vertical == TextAlign::Bottom)
        at.baseline -= metrics.descent();
    return at;
}

// The text at one place: in opaque mode over the background of its
// character cell.
void TextShaper::drawShaped(QPainter& painter, const TextStyle& style, const ShapedText& shaped, int x, int y)
{
    const Placement at = place(style, x, y, shaped);
    if (style.cellBackground) {
        const QFontMetricsF& metrics = style.font->realisation().metrics;
        const QRectF cell(at.left, at.baseline - metrics.ascent(), shaped.advance,
                          metrics.ascent() + metrics.descent());
        painter.fillRect(cell, *style.cellBackground);
    }
    painter.setPen(style.colour);
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(at.runOrigin(shaped), run);
}

// The glyphs of the one run at every point, each where drawShaped would put
// it, in slices, so that the room a run needs stays small however many
// points there are.
void TextShaper::drawAsOneRun(QPainter& painter, const TextStyle& style, std::span<const DevicePoint> points,
                              const ShapedText& shaped)
{
    painter.setPen(style.colour);
    const QGlyphRun& run = shaped.runs.front();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> offsets = run.positions();
    constexpr std::size_t kSlicePoints = 1024;
    for (std::size_t first = 0; first < points.size(); first += kSlicePoints) {
        const std::span<const DevicePoint> slice = points.subspan(first, std::min(kSlicePoints, points.size() - first));
        m_runGlyphs.clear();
        m_runPositions.clear();
        for (const DevicePoint& p : slice) {
            // The painter adds the run's position to each glyph's, here the
            // origin to the offset.
            const QPointF origin = place(style, p.x, p.y, shaped).runOrigin(shaped);
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                m_runGlyphs.push_back(glyphs[g]);
                m_runPositions.push_back(origin + offsets[g]);
            }
        }
        QGlyphRun many(run);
        many.setRawData(m_runGlyphs.data(), m_runPositions.data(), int(m_runGlyphs.size()));
        painter.drawGlyphRun(QPointF(0, 0), many);
    }
}

} // namespace platform::gdi
