/*
 * Gives a drawing context the pen, brush and font each drawn object asks for, and makes a platform
 * object only when the requested values differ from the last ones. Each Use call compares a key of
 * its values with the stored key. On a change it makes the object through makeOrDie, counts it,
 * selects it, and holds it together with the object the context gave up at the first selection. A
 * pass runs BeginPass, then the Use calls, then EndPass, which selects the saved originals back.
 * Font sizes come from the transformation's current coefficients and face names from the font
 * table.
 */
#include "gks/ResourceCache.h"

#include "binding/FatalError.h"
#include "gks/ColourTable.h"
#include "gks/FontTable.h"
#include "gks/Transformation.h"
#include "platform/gdi/DeviceContext.h"

#include <new>

using platform::gdi::BackgroundMode;
using platform::gdi::BrushRef;
using platform::gdi::ColourRef;
using platform::gdi::DeviceContext;
using platform::gdi::FontRef;
using platform::gdi::LogicalFont;
using platform::gdi::paletteIndexColour;
using platform::gdi::PenRef;
namespace Charset = platform::gdi::Charset;
namespace HatchStyle = platform::gdi::HatchStyle;
namespace TextAlign = platform::gdi::TextAlign;

namespace gks {

namespace {

// Fill styles 2..7 are hatches; every other value fills solid.
int hatchOfFillStyle(int fillStyle)
{
    switch (fillStyle) {
    case 2: return HatchStyle::BackwardDiagonal;
    case 3: return HatchStyle::Cross;
    case 4: return HatchStyle::DiagonalCross;
    case 5: return HatchStyle::ForwardDiagonal;
    case 6: return HatchStyle::Horizontal;
    case 7: return HatchStyle::Vertical;
    // A negative result tells UseBrush to make a solid brush.
    default: return -1;
    }
}

int textAlignFlags(int alignH, int alignV)
{
    // alignH 2 centres the text and 3 right-aligns it; every other value, 1 included, aligns left.
    // Only alignV 1 puts the top at the anchor; any other value uses the baseline.
    const int horizontal = alignH == 2 ? TextAlign::Center : alignH == 3 ? TextAlign::Right : TextAlign::Left;
    const int vertical = alignV == 1 ? TextAlign::Top : TextAlign::Baseline;
    return horizontal | vertical;
}

// Makes a platform object; an allocation failure and a refusal each end the
// program with their own message.
template <typename Make>
auto makeOrDie(Make make, const char* allocateMessage, const char* createMessage)
{
    // Declared outside the try, so the check and the return below can use it.
    decltype(make()) made;
    try {
        made = make();
    } catch (const std::bad_alloc&) {
        binding::fatalApiError(allocateMessage);
    }
    if (!made)
        binding::fatalApiError(createMessage);
    return made;
}

void selectInto(DeviceContext& dc, const PenRef& pen)
{
    dc.selectPen(pen);
}
void selectInto(DeviceContext& dc, const BrushRef& brush)
{
    dc.selectBrush(brush);
}
void selectInto(DeviceContext& dc, const FontRef& font)
{
    dc.selectFont(font);
}

} // namespace

template <typename Key, typename Object>
void ResourceCache::Entry<Key, Object>::hold(std::shared_ptr<const Object> made, std::shared_ptr<const Object> previous)
{
    // Only the first selection of a pass saves what the context had. Later selections give up an
    // object this cache made, which must not replace the original. forget clears saved at each
    // pass start.
    if (!saved)
        saved = std::move(previous);
    held = std::move(made);
}

ResourceCache::ResourceCache(const Transformation& mapping, const FontTable& fonts)
    : m_mapping(mapping)
    , m_fonts(fonts)
{
}

void ResourceCache::UsePen(DeviceContext& dc, int style, int width, int colour)
{
    const PenKey key { style, width, colour };
    // Equal style, width and colour leave the selection and the count untouched.
    if (m_pen.key == key)
        return;
    m_pen.key = key;
    PenRef pen =
        makeOrDie([&] { return DeviceContext::createPen(style, width, paletteIndexColour(DrawnColourIndex(colour))); },
                  "Couldnt allocate pen", "Couldnt create pen");
    ++m_counts.pens;
    // The old held pen is released only inside hold, after the context has given it up.
    PenRef previous = dc.selectPen(pen);
    m_pen.hold(std::move(pen), std::move(previous));
}

void ResourceCache::UseBrush(DeviceContext& dc, int style, int colour)
{
    const BrushKey key { style, colour };
    if (m_brush.key == key)
        return;
    m_brush.key = key;
    const int hatch = hatchOfFillStyle(style);
    BrushRef brush = makeOrDie(
        [&] {
            const ColourRef drawn = paletteIndexColour(DrawnColourIndex(colour));
            return hatch < 0 ? DeviceContext::createSolidBrush(drawn) : DeviceContext::createHatchBrush(hatch, drawn);
        },
        "Couldnt allocate brush", "Couldnt create Brush");
    ++m_counts.brushes;
    BrushRef previous = dc.selectBrush(brush);
    m_brush.hold(std::move(brush), std::move(previous));
}

int ResourceCache::UseFont(DeviceContext& dc, float height, float widthFactor, int alignH, int alignV, int font,
                           int colour, FontScale scale)
{
    // The key holds device sizes, not the requested height, so two heights that round to the same
    // pixels share one font.
    const auto [deviceHeight, deviceWidth] = FontSize(height, widthFactor, scale);
    const FontKey key { font, deviceHeight, deviceWidth };
    if (m_font.key != key) {
        m_font.key = key;
        FontRef made =
            makeOrDie([&] { return DeviceContext::createFont(FontRequest(font, deviceHeight, deviceWidth)); },
                      "Couldnt allocate font", "Couldnt create Font");
        ++m_counts.fonts;
        FontRef previous = dc.selectFont(made);
        m_font.hold(std::move(made), std::move(previous));
        // A new font forgets the text key, so colour, alignment and transparent background are set
        // again after every font change.
        m_textKey.reset();
    }
    const TextKey textKey { colour, alignH, alignV };
    if (m_textKey != textKey) {
        m_textKey = textKey;
        dc.setTextAlign(textAlignFlags(alignH, alignV));
        dc.setTextColour(paletteIndexColour(DrawnColourIndex(colour)));
        // UseBackgroundAfterLetters resets the text key whenever it makes the mode opaque, so this
        // line runs again at the next font use.
        dc.setBackgroundMode(BackgroundMode::Transparent);
    }
    return deviceHeight;
}

void ResourceCache::UseBackgroundAfterLetters(DeviceContext& dc, bool lettersBefore)
{
    if (lettersBefore) {
        dc.setBackgroundMode(BackgroundMode::Transparent);
        return;
    }
    dc.setBackgroundMode(BackgroundMode::Opaque);
    // The next font selection must make it transparent again.
    m_textKey.reset();
}

std::pair<int, int> ResourceCache::FontSize(float height, float widthFactor, FontScale scale) const
{
    const Coefficients& c = m_mapping.coefficients();
    if (scale == FontScale::X) {
        // For markers the side is the x scale times the height, used for both width and height.
        // With sx 640, a height of 0.02 gives rnd(12.8) = 13, so 13 by 13.
        const int side = rnd(double(c.sx) * height);
        return { side, side };
    }
    // For texts, sy·ky turns world units into pixels. A width factor of 0 gives -0.5, which
    // truncates to a width of 0.
    const int cell = rnd(double(c.sy) * c.ky * height);
    // Minus one half, not plus: a width factor of 0.5 on 13 pixels gives 6.
    return { cell, clampedTruncate(cell * double(widthFactor) - 0.5) };
}

LogicalFont ResourceCache::FontRequest(int font, int height, int width) const
{
    LogicalFont request;
    request.height = height;
    request.width = width;
    request.charset = FontTable::IsSymbolFont(font) ? Charset::Symbol : Charset::Default;
    request.faceName = m_fonts.FaceName(font);
    return request;
}

void ResourceCache::BeginPass()
{
    // Release also drops the saved objects, so the first selection of this pass saves whatever the
    // context holds now.
    Release();
    m_counts = CacheCounts {};
}

void ResourceCache::EndPass(DeviceContext& dc)
{
    // Each original goes back only if this pass selected that kind of object. Selecting it makes
    // the context give up the cache's object, which the next Release can then drop.
    if (m_pen.saved)
        selectInto(dc, m_pen.saved);
    if (m_font.saved)
        selectInto(dc, m_font.saved);
    if (m_brush.saved)
        selectInto(dc, m_brush.saved);
}

void ResourceCache::AddCounts(const CacheCounts& band)
{
    m_counts.pens += band.pens;
    m_counts.brushes += band.brushes;
    m_counts.fonts += band.fonts;
}

void ResourceCache::Release()
{
    // forget drops both the held and the saved object and clears the key.
    m_pen.forget();
    m_brush.forget();
    m_font.forget();
    m_textKey.reset();
}

} // namespace gks
