#pragma once

// The drawing objects a DeviceContext selects, in the terms the user
// program's world is written in: Windows GDI pens, brushes, fonts and
// palettes, colour references and text-alignment flags. Nothing here needs
// Qt; the DeviceContext turns them into painter state when it draws.
//
// This Windows-style drawing (the context, its objects, fonts, hatches and
// code pages) lives in platform::gdi, apart from the rest of the platform,
// so that a Pen or a Font is plainly the user program's kind.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform::gdi {

// A colour as GDI passes it: 0x00BBGGRR for an explicit colour, or
// 0x01000000 | index for entry `index` of the selected palette.
using ColourRef = std::uint32_t;

constexpr ColourRef kPaletteIndexFlag = 0x01000000u;
// What GetPixel answers for a pixel it cannot read.
constexpr ColourRef kInvalidColour = 0xFFFFFFFFu;

// The one packing of an explicit colour, and its unpacking: the colour
// routines of the API hand colours to the user program in the same form.
constexpr ColourRef rgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return ColourRef(red) | (ColourRef(green) << 8) | (ColourRef(blue) << 16);
}

constexpr std::uint8_t redOf(ColourRef colour)
{
    return std::uint8_t(colour & 0xFFu);
}

constexpr std::uint8_t greenOf(ColourRef colour)
{
    return std::uint8_t((colour >> 8) & 0xFFu);
}

constexpr std::uint8_t blueOf(ColourRef colour)
{
    return std::uint8_t((colour >> 16) & 0xFFu);
}

constexpr ColourRef paletteIndexColour(int index)
{
    return kPaletteIndexFlag | (ColourRef(index) & 0xFFFFu);
}

struct DevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// The least and the most x and y of some points, both inclusive: the
// pixels they touch, before a pen or a glyph widens them.
struct PointExtent {
    DevicePoint least;
    DevicePoint most;
};

// Of at least one point.
inline PointExtent extentOf(std::span<const DevicePoint> points)
{
    PointExtent extent { points[0], points[0] };
    for (const DevicePoint& p : points.subspan(1)) {
        extent.least = { std::min(extent.least.x, p.x), std::min(extent.least.y, p.y) };
        extent.most = { std::max(extent.most.x, p.x), std::max(extent.most.y, p.y) };
    }
    return extent;
}

// Right and bottom edges are outside the rectangle, as in GDI.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// An inside-frame pen keeps a figure's border inside its bounding box; on
// lines and polygons, which have none, it draws solid.
namespace PenStyle {
enum : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5, InsideFrame = 6 };
}

namespace HatchStyle {
enum : int { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3, Cross = 4, DiagonalCross = 5 };
}

namespace TextAlign {
enum : int { Left = 0, Top = 0, Right = 2, Center = 6, Bottom = 8, Baseline = 24 };
constexpr int HorizontalMask = Center;
constexpr int VerticalMask = Baseline;
} // namespace TextAlign

namespace Charset {
enum : int { Default = 0, Symbol = 2 };
}

enum class BackgroundMode { Transparent, Opaque };

// CopyPen paints; Invert flips every pixel the figure covers exactly once,
// so drawing the same figure twice leaves the image as it was. Contrast does
// the same with the two top bits of each channel only: plain inversion turns
// a mid-grey into almost the same grey, while a contrast figure differs from
// any pixel under it by at least a quarter of the range. Rubber bands use it.
enum class RasterOp { CopyPen, Invert, Contrast };

struct Pen {
    int style = PenStyle::Solid;
    int width = 1; // screen pixels; 0 and below draw one pixel wide
    ColourRef colour = 0;
};

struct Brush {
    bool hatched = false;
    int hatch = HatchStyle::Horizontal;
    ColourRef colour = 0;
};

// A font is asked for by cell height and average character width in pixels,
// not by point size. A negative height asks for the character height without
// internal leading; 0 for a default size. A width of 0 keeps the face's own
// proportions.
struct LogicalFont {
    int height = 0;
    int width = 0;
    int weight = 0; // 0 default, 700 bold
    bool italic = false;
    int charset = Charset::Default;
    std::string faceName;
};

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct Palette {
    int count = 256;
    std::array<PaletteEntry, 256> entries {};
};

// A font as the DeviceContext will draw it: the logical request plus what the
// platform made of it. Only the DeviceContext looks inside.
class Font {
public:
    struct Realisation;
    Font(LogicalFont logical, std::unique_ptr<Realisation> realisation);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const LogicalFont& logical() const { return m_logical; }
    const Realisation& realisation() const { return *m_realisation; }

private:
    LogicalFont m_logical;
    std::unique_ptr<Realisation> m_realisation;
};

// Objects are shared: the context keeps what is selected alive, so a caller
// may drop its reference while the object is still selected.
using PenRef = std::shared_ptr<const Pen>;
using BrushRef = std::shared_ptr<const Brush>;
using FontRef = std::shared_ptr<const Font>;
using PaletteRef = std::shared_ptr<const Palette>;

} // namespace platform::gdi
