#pragma once

// A device context's text. The user program hands it 8-bit text, which the
// selected font reads by its character set: a text face by the rule for all
// the program's text (CallerText.h), a symbol face as the symbols its bytes
// code (CodePages.h). The text is shaped into glyph runs once for as long as
// font and text stay the same, placed as the text-alignment flags say and
// drawn through the context's painter.

#include "platform/gdi/GdiObjects.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace platform::gdi {

// What a text is drawn with: the context's selection as it draws.
struct TextStyle {
    const FontRef& font;
    int align = TextAlign::Left | TextAlign::Top;
    QColor colour;
    // The background of the text's character cell, in opaque mode.
    std::optional<QColor> cellBackground;
};

class TextShaper {
public:
    // The characters of `text`, each as the bytes that make it up, as `font`
    // reads them: one byte each for a symbol face.
    static std::vector<std::string_view> characters(const Font& font, std::string_view text);

    // Draws `text` at (x, y), placed by the style's alignment.
    void draw(QPainter& painter, const TextStyle& style, int x, int y, std::string_view text);

    // What draw(x, y, text) would cover: the character cells and the
    // glyphs' own bounds, which reach beyond the cells for some faces.
    QRectF bounds(const TextStyle& style, int x, int y, std::string_view text);

    // Draws the same text at each point, as draw at each in turn would, but,
    // where that draws the same pixels, as one glyph run: markers come by the
    // hundred thousand, and a glyph costs far less in a run than in a text of
    // its own.
    void drawAtEach(QPainter& painter, const TextStyle& style, std::span<const DevicePoint> points,
                    std::string_view text);

private:
    // A text laid out in a font once: markers and labels repeat the same
    // few strings many times in a pass, and shaping is the dear part.
    struct ShapedText {
        FontRef font; // kept alive so its address cannot be taken by another
        QString text;
        QList<QGlyphRun> runs;
        qreal advance = 0;
        qreal ascent = 0;
    };

    // Where a shaped text drawn at (x, y) stands, as the text-alignment flags
    // place it: the left end of its advance and its baseline.
    struct Placement {
        double left = 0;
        double baseline = 0;
        // What the painter takes as the run's position: the glyph positions
        // of a layout include its ascent.
        QPointF runOrigin(const ShapedText& shaped) const { return QPointF(left, baseline - shaped.ascent); }
    };

    const ShapedText& shape(const FontRef& font, std::string_view text);
    static Placement place(const TextStyle& style, int x, int y, const ShapedText& shaped);
    static void drawShaped(QPainter& painter, const TextStyle& style, const ShapedText& shaped, int x, int y);
    void drawAsOneRun(QPainter& painter, const TextStyle& style, std::span<const DevicePoint> points,
                      const ShapedText& shaped);

    ShapedText m_shaped;
    // Room for the glyph runs of drawAtEach, kept between calls.
    std::vector<quint32> m_runGlyphs;
    std::vector<QPointF> m_runPositions;
};

} // namespace platform::gdi
