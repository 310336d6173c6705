#pragma once

// Markers at the cost of a copy. A marker is a short text drawn at whole
// pixels over and over with the same font, alignment and colour; the glyph
// machinery spends far more on each copy (looking the glyph up, placing it,
// clipping, choosing a blend) than the few dozen pixels it changes. A sprite
// is that text rasterised once by the painter on a transparent premultiplied
// canvas; blending it where the text goes changes each pixel exactly as the
// painter's own glyph blend does: a pixel of coverage c in colour s holds
// s * c / 255 on the canvas, and the painter's blend puts
// s * c / 255 + d * (255 - c) / 255 over the pixel d below, which is what
// blending the canvas's pixel over it gives.
//
// At whole-pixel points the text's sub-pixel phase is fixed by its font,
// text and alignment, so those, with the colour, key a sprite; a context
// keeps the sprites it made (MarkerSprites), a few, the least recently used
// given up first.

#include "platform/gdi/GdiObjects.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace platform::gdi {

// A text's ink, in the device pixels of a framebuffer of some ratio.
struct Sprite {
    // The ink's top-left corner from the text's point, both in device pixels.
    QPoint offset;
    int width = 0;
    int height = 0;
    // Premultiplied ARGB, row by row; transparent where there is no ink.
    std::vector<quint32> pixels;
};

// What a sprite is blended into: an image's pixels of 32 bits (RGB32 or
// premultiplied ARGB32), written only inside `clip` (device pixels).
class SpriteTarget {
public:
    SpriteTarget(QImage& image, const QRect& clip);

    // Blends `sprite` with its text's point at each of `points`, given in the
    // context's pixels, each `ratio` device pixels wide, in their order.
    void blendAtEach(const Sprite& sprite, std::span<const DevicePoint> points, int ratio);

    // Whether an image has pixels a sprite can be blended into.
    static bool takes(const QImage& image);

private:
    void blendAt(const Sprite& sprite, int x, int y);

    quint32* m_bits;
    qsizetype m_stride; // pixels from one row to the next
    QRect m_clip;
};

// The sprites one context made, found by what keys them.
class MarkerSprites {
public:
    // What a sprite's text is drawn with, beside the text.
    struct Look {
        const LogicalFont& font;
        int align = 0;
        quint32 colour = 0; // opaque RGB
    };
    // Every pixel the text touches, around its point, in the context's pixels.
    using Bounds = std::function<QRect()>;
    // Draws the text on `canvas` (transparent, premultiplied, with the
    // sprite's device pixel ratio) with its point at `at`.
    using Rasterise = std::function<void(QImage& canvas, QPoint at)>;

    // The sprite of `text` in `look` at a device pixel ratio of `ratio`,
    // made on first use; null when the text is too large to gain from one.
    const Sprite* spriteFor(const Look& look, std::string_view text, int ratio, const Bounds& bounds,
                            const Rasterise& rasterise);

    // Bounds what a context holds: markers come in a few kinds per display.
    static constexpr std::size_t kMostSprites = 32;
    // Above this many device pixels a text costs the painter little more per
    // copy than its blend would: it keeps the glyph path.
    static constexpr int kMostPixels = 96 * 96;

private:
    struct Entry {
        LogicalFont font;
        std::string text;
        int align = 0;
        quint32 colour = 0;
        int ratio = 1;
        std::optional<Sprite> sprite; // none: too large
        bool matches(const Look& look, std::string_view otherText, int otherRatio) const;
    };
    static std::optional<Sprite> rasterised(int ratio, const QRect& bounds, const Rasterise& rasterise);

    std::list<Entry> m_entries; // the most recently used first
};

} // namespace platform::gdi
