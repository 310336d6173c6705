#pragma once

#include "platform/gdi/GdiObjects.h"

#include <optional>
#include <tuple>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

class FontTable;
class Transformation;

// Font sizes follow the x scale for markers (a fraction of the drawing-area
// width) and the y scale for texts (world units).
enum class FontScale { X, Y };

// How many platform objects the caches have made since the pass began; shows
// that a run of equal requests made one. A pass in bands counts what every
// band's caches made.
struct CacheCounts {
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
};

// One-entry caches of the pen, brush and font last asked for, so that a
// segment of many objects with equal attributes changes the context's
// selection only when a value changes. Each cache also keeps the object the
// context had before its first selection of the pass, to put back at the end.
class ResourceCache {
public:
    ResourceCache(const Transformation& mapping, const FontTable& fonts);

    void UsePen(platform::gdi::DeviceContext& dc, int style, int width, int colour);
    void UseBrush(platform::gdi::DeviceContext& dc, int style, int colour);
    // Selects the font, text colour and alignment; returns the font's cell
    // height in device pixels.
    int UseFont(platform::gdi::DeviceContext& dc, float height, float widthFactor, int alignH, int alignV, int font,
                int colour, FontScale scale);

    // The background mode an object finds in a full pass: opaque (hatch
    // gaps and dash gaps show the background) until the pass's first text
    // or marker selects a font, transparent from then on. A pass that draws
    // only some objects sets it for each as the full pass would find it.
    void UseBackgroundAfterLetters(platform::gdi::DeviceContext& dc, bool lettersBefore);

    // Start of a pass: forget everything, so the first request makes a fresh
    // object whatever its values.
    void BeginPass();
    // End of a pass: give the context back the objects it had before.
    void EndPass(platform::gdi::DeviceContext& dc);
    // Destroy the held objects (closing the graphics system).
    void Release();

    const CacheCounts& counts() const { return m_counts; }
    // Adds what the caches of a band of the same pass made.
    void AddCounts(const CacheCounts& band);

private:
    template <typename Key, typename Object>
    struct Entry {
        std::optional<Key> key;
        std::shared_ptr<const Object> held;
        std::shared_ptr<const Object> saved;
        void forget() { *this = Entry {}; }
        // Holds `made`, now selected; `previous` is what the context gave up.
        void hold(std::shared_ptr<const Object> made, std::shared_ptr<const Object> previous);
    };
    using PenKey = std::tuple<int, int, int>;
    using BrushKey = std::tuple<int, int>;
    using FontKey = std::tuple<int, int, int>;
    using TextKey = std::tuple<int, int, int>;

    std::pair<int, int> FontSize(float height, float widthFactor, FontScale scale) const;
    platform::gdi::LogicalFont FontRequest(int font, int height, int width) const;

    const Transformation& m_mapping;
    const FontTable& m_fonts;
    Entry<PenKey, platform::gdi::Pen> m_pen;
    Entry<BrushKey, platform::gdi::Brush> m_brush;
    Entry<FontKey, platform::gdi::Font> m_font;
    std::optional<TextKey> m_textKey; // colour and alignment of the font
    CacheCounts m_counts;
};

} // namespace gks
