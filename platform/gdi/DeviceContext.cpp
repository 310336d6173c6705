// The device context's drawing state over QPainter: the selected objects
// and modes, turned into painter state when a figure is drawn; lines,
// polygons and fills, painted or inverted; pixels set and read; the device
// pixel ratio and the page's scale. Two jobs with state of their own live
// beside it: flipping a band's pixels (PixelInversion) and text
// (TextShaping, and the markers' sprites: MarkerSprites).
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/FigureCopies.h"
#include "platform/gdi/FontMapper.h"
#include "platform/gdi/HatchFill.h"
#include "platform/gdi/MarkerSprites.h"
#include "platform/gdi/PixelInversion.h"
#include "platform/gdi/TextShaping.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::gdi {

Font::Font(LogicalFont logical, std::unique_ptr<Realisation> realisation)
    : m_logical(std::move(logical))
    , m_realisation(std::move(realisation))
{
}

Font::~Font() = default;

namespace {

// The colours of a context that has had no palette selected: the twenty
// static colours of the Windows default palette.
const Palette& defaultPalette()
{
    static const Palette palette = [] {
        const PaletteEntry colours[20] = {
            { 0, 0, 0, 0 },       { 128, 0, 0, 0 },     { 0, 128, 0, 0 },     { 128, 128, 0, 0 },
            { 0, 0, 128, 0 },     { 128, 0, 128, 0 },   { 0, 128, 128, 0 },   { 192, 192, 192, 0 },
            { 192, 220, 192, 0 }, { 166, 202, 240, 0 }, { 255, 251, 240, 0 }, { 160, 160, 164, 0 },
            { 128, 128, 128, 0 }, { 255, 0, 0, 0 },     { 0, 255, 0, 0 },     { 255, 255, 0, 0 },
            { 0, 0, 255, 0 },     { 255, 0, 255, 0 },   { 0, 255, 255, 0 },   { 255, 255, 255, 0 },
        };
        Palette p;
        p.count = 20;
        std::copy(std::begin(colours), std::end(colours), p.entries.begin());
        return p;
    }();
    return palette;
}

// Dash patterns of the Windows cosmetic pens, in pen widths.
QList<qreal> dashPattern(int style)
{
    switch (style) {
    case PenStyle::Dash: return { 18, 6 };
    case PenStyle::Dot: return { 3, 3 };
    case PenStyle::DashDot: return { 9, 6, 3, 6 };
    case PenStyle::DashDotDot: return { 9, 3, 3, 3, 3, 3 };
    default: return {};
    }
}

// Read by every band's thread as it draws.
std::atomic<bool> g_markerSprites = true;

QRect toQRect(const DeviceRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

QRect boundsOf(std::span<const DevicePoint> points)
{
    const PointExtent extent = extentOf(points);
    return QRect(QPoint(extent.least.x, extent.least.y), QPoint(extent.most.x, extent.most.y));
}

} // namespace

struct DeviceContext::Impl {
    explicit Impl(QPaintDevice& paintDevice)
        : device(paintDevice)
        , image(paintDevice.devType() == QInternal::Image ? static_cast<QImage*>(&paintDevice) : nullptr)
        , ratio(image ? std::max(1, int(std::lround(image->devicePixelRatio()))) : 1)
        , size(paintDevice.width() / ratio, paintDevice.height() / ratio)
        , painter(&paintDevice)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (image)
            inversion.emplace(*image, ratio);
    }

    // A band's own view of another context's pixels, set after the painter
    // began on it; first, so that it outlives the painter.
    std::unique_ptr<QImage> ownImage;
    QPaintDevice& device;
    QImage* image; // set when pixels can be read back
    // Device pixels a pixel each way: on a framebuffer made for a screen of
    // device pixel ratio 2 each pixel of the context is a 2 x 2 block, which
    // the painter fills from logical coordinates and the direct pixel access
    // reads and flips as one.
    const int ratio;
    const QSize size; // in the context's pixels
    // One screen pixel in the context's units: pen widths and hatches are
    // given in screen pixels, so that a page looks like the screen.
    qreal pixelScale = 1;
    QPainter painter;
    std::optional<PixelInversion> inversion; // on an image only
    TextShaper text;
    MarkerSprites sprites;

    PenRef pen = DeviceContext::createPen(PenStyle::Solid, 1, rgbColour(0, 0, 0));
    BrushRef brush = DeviceContext::createSolidBrush(rgbColour(255, 255, 255));
    FontRef font;
    PaletteRef palette = DeviceContext::createPalette(defaultPalette());
    ColourRef backgroundColour = rgbColour(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    ColourRef textColour = rgbColour(0, 0, 0);
    int textAlign = TextAlign::Left | TextAlign::Top;
    RasterOp rasterOp = RasterOp::CopyPen;
    std::optional<QRect> clip;
    std::optional<QRect> limit; // limitDrawing
    QPoint current;

    // Painter-side forms of the selection, rebuilt when it or the palette changes.
    QPen qtPen;
    QBrush qtBrush;
    bool penStale = true;
    bool brushStale = true;
    bool backgroundStale = true;

    // The context's own font is made when first needed: fonts are dear.
    void ensureFont()
    {
        if (!font)
            font = DeviceContext::createFont(LogicalFont { 0, 0, 0, false, Charset::Default, "System" });
    }

    const Palette& selectedPalette() const { return *palette; }

    QColor colourOf(ColourRef colour) const
    {
        if ((colour & 0xFF000000u) == kPaletteIndexFlag) {
            const Palette& p = selectedPalette();
            const unsigned index = colour & 0xFFFFu;
            // GDI shows an index beyond the palette as its first entry.
            const PaletteEntry& e = p.entries[index < unsigned(p.count) ? index : 0];
            return QColor(e.red, e.green, e.blue);
        }
        return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }

    QPen painterPen(const Pen& p, const QColor& colour) const
    {
        if (p.style == PenStyle::Null)
            return QPen(Qt::NoPen);
        QPen result(colour);
        if (drawsScreenPixels() && p.width <= 1) {
            // Exactly the pixels the screen has always shown for a thin line.
            result.setWidth(1);
            result.setCosmetic(true);
        } else {
            result.setWidthF(std::max(1, p.width) * pixelScale);
        }
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        const QList<qreal> dashes = dashPattern(p.style);
        if (!dashes.isEmpty()) {
            result.setDashPattern(dashes);
            result.setCapStyle(Qt::FlatCap);
        }
        return result;
    }

    // The device's pixels are the screen's: a framebuffer at ratio 1, drawn
    // at the screen's scale. Everything drawn there keeps its pixels exactly.
    bool drawsScreenPixels() const { return ratio == 1 && pixelScale == 1; }

    // A hatch on a page is drawn as bands (fillWithBands), not with a brush.
    bool fillsWithBands() const { return brush->hatched && pixelScale != 1 && rasterOp == RasterOp::CopyPen; }

    // The brush for a fill in `ink`: a hatch's gaps show `background`, or
    // what lies below without one.
    QBrush painterBrush(const Brush& b, const QColor& ink, const std::optional<QColor>& background) const
    {
        if (!b.hatched)
            return QBrush(ink);
        if (ratio > 1)
            return hatchTile(b.hatch, ink, background, ratio);
        return QBrush(ink, hatchPattern(b.hatch)); // the painter fills the gaps in opaque mode
    }

    std::optional<QColor> hatchBackground() const
    {
        if (backgroundMode != BackgroundMode::Opaque)
            return std::nullopt;
        return colourOf(backgroundColour);
    }

    void refreshPainterState()
    {
        if (backgroundStale) {
            painter.setBackground(QBrush(colourOf(backgroundColour)));
            painter.setBackgroundMode(backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
            backgroundStale = false;
            brushStale = true; // a hatch tile holds the background
        }
        if (penStale) {
            qtPen = painterPen(*pen, colourOf(pen->colour));
            penStale = false;
        }
        if (brushStale) {
            qtBrush = painterBrush(*brush, colourOf(brush->colour), hatchBackground());
            brushStale = false;
        }
    }

    void invalidateColours() { penStale = brushStale = backgroundStale = true; }

    // DevicePoint and QPoint are both two ints, x then y; long polylines are
    // handed to the painter as they are, without a copy.
    static const QPoint* toQPoints(std::span<const DevicePoint> points)
    {
        static_assert(sizeof(QPoint) == sizeof(DevicePoint) && alignof(QPoint) == alignof(DevicePoint));
        static_assert(std::is_standard_layout_v<QPoint> && std::is_standard_layout_v<DevicePoint>);
        return reinterpret_cast<const QPoint*>(points.data());
    }

    // Draws a figure with the selected pen and the given brush: painted
    // normally, or, in invert mode, as a coverage mask whose pixels are each
    // inverted once, however often the figure's own strokes overlap.
    template <typename Bounds, typename Figure>
    void drawFigure(Bounds figureBounds, const QBrush& fill, Figure&& figure)
    {
        refreshPainterState();
        if (rasterOp == RasterOp::CopyPen) {
            paintFigure(painter, qtPen, fill, figure);
            return;
        }
        invertCoverage(figureBounds(), qtPen, fill, figure);
    }

    // On a framebuffer of blocks Qt centres a stroke on the corner of the
    // block its coordinates name, half a pixel up and left of the pixel that
    // a line through those coordinates covers at ratio 1. Moved by half a
    // pixel, a line covers whole blocks: the pixels it covers at ratio 1.
    // A fill's edges lie between pixels at any ratio, so the fill is drawn
    // apart from the outline.
    template <typename Figure>
    void paintFigure(QPainter& target, const QPen& stroke, const QBrush& fill, Figure& figure) const
    {
        if (ratio == 1 || stroke.style() == Qt::NoPen) {
            target.setPen(stroke);
            target.setBrush(fill);
            figure(target);
            return;
        }
        if (fill.style() != Qt::NoBrush) {
            target.setPen(Qt::NoPen);
            target.setBrush(fill);
            figure(target);
        }
        target.save();
        target.translate(0.5, 0.5);
        target.setPen(stroke);
        target.setBrush(Qt::NoBrush);
        figure(target);
        target.restore();
    }

    // A hatch on a page: the figure's outline filled with the hatch's bands,
    // over the background colour in opaque mode.
    void fillWithBands(const QPainterPath& outline)
    {
        if (const std::optional<QColor> background = hatchBackground())
            painter.fillPath(outline, *background);
        const QPainterPath bands = hatchBands(brush->hatch, outline.boundingRect(), pixelScale);
        painter.fillPath(bands.intersected(outline), colourOf(brush->colour));
    }

    template <typename Figure>
    void invertCoverage(const QRect& figureBounds, const QPen& stroke, const QBrush& fill, Figure& figure)
    {
        const int margin = std::max(1, pen->width) + 1;
        QRect area = figureBounds.adjusted(-margin, -margin, margin, margin).intersected(QRect(QPoint(0, 0), size));
        if (clip)
            area = area.intersected(*clip);
        if (area.isEmpty())
            return;
        QImage mask(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(ratio);
        mask.fill(0);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing, false);
            maskPainter.translate(-area.topLeft());
            const QPen maskStroke = stroke.style() == Qt::NoPen ? stroke : recoloured(stroke);
            const QBrush maskFill =
                fill.style() == Qt::NoBrush ? fill : painterBrush(*brush, maskColour(), std::nullopt);
            paintFigure(maskPainter, maskStroke, maskFill, figure);
        }
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(area.topLeft(), mask);
        painter.restore();
    }

    // Rubber bands are one-pixel lines in invert mode on the framebuffer:
    // those flip the image's pixels directly (PixelInversion).
    bool invertsPixelsDirectly() const
    {
        return rasterOp != RasterOp::CopyPen && inversion && inversion->canFlip() && pen->style == PenStyle::Solid
            && pen->width <= 1;
    }

    // The rectangle the pixels may be flipped in: the device and the clip.
    QRect writableArea() const
    {
        const QRect deviceArea(QPoint(0, 0), size);
        return clip ? deviceArea.intersected(*clip) : deviceArea;
    }

    // The colour of a mask pixel: XORed into the image, it flips the bits
    // the raster operation flips.
    QColor maskColour() const { return QColor::fromRgb(PixelInversion::flipBitsOf(rasterOp)); }

    QPen recoloured(QPen p) const
    {
        p.setColor(maskColour());
        return p;
    }

    // The painter clips to the clip and the limit both.
    void applyClip()
    {
        if (!clip && !limit) {
            painter.setClipping(false);
            return;
        }
        QRect area = clip ? *clip : *limit;
        if (clip && limit)
            area = area.intersected(*limit);
        painter.setClipRect(area.isEmpty() ? QRect(-1, -1, 1, 1) : area, Qt::ReplaceClip);
    }

    bool insideClip(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= size.width() || y >= size.height())
            return false;
        return !clip || clip->contains(x, y);
    }

    // Text drawn at many points may blend the sprite of its text instead
    // (MarkerSprites.h) where that gives exactly the painter's pixels: into
    // an image of 32-bit pixels, the cells transparent, through a painter
    // that adds nothing of its own (no transform, opacity or other blend).
    // The clip and the drawing limit are rectangles, which the blend keeps to.
    bool blendsSprites() const
    {
        return g_markerSprites && image && SpriteTarget::takes(*image) && backgroundMode == BackgroundMode::Transparent
            && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1
            && painter.worldTransform().type() == QTransform::TxNone;
    }

    // What the painter may draw on, in the image's own pixels: the image,
    // cut to the clip and the limit.
    QRect deviceClip() const
    {
        const auto inDevicePixels = [&](const QRect& area) {
            return QRect(area.topLeft() * ratio, area.size() * ratio);
        };
        QRect area = image->rect();
        if (clip)
            area = area.intersected(inDevicePixels(*clip));
        if (limit)
            area = area.intersected(inDevicePixels(*limit));
        return area;
    }

    // Every pixel textOut(x, y, text) would touch now, with a pixel to
    // spare for the edges that anti-aliasing and hinting blur.
    QRect textArea(int x, int y, std::string_view text)
    {
        const QRectF bounds = this->text.bounds(textStyle(), x, y, text);
        constexpr int kSpare = 2;
        return QRect(QPoint(int(std::floor(bounds.left())) - kSpare, int(std::floor(bounds.top())) - kSpare),
                     QPoint(int(std::ceil(bounds.right())) + kSpare - 1, int(std::ceil(bounds.bottom())) + kSpare - 1));
    }

    const Sprite* spriteFor(std::string_view shown)
    {
        const MarkerSprites::Look look { font->logical(), textAlign, colourOf(textColour).rgb() };
        return sprites.spriteFor(
            look, shown, ratio, [&] { return textArea(0, 0, shown); },
            [&](QImage& canvas, QPoint at) {
                QPainter onCanvas(&canvas);
                onCanvas.setRenderHints(painter.renderHints());
                text.draw(onCanvas, textStyle(), at.x(), at.y(), shown);
            });
    }

    // The selection that text is drawn with.
    TextStyle textStyle() const
    {
        std::optional<QColor> cellBackground;
        if (backgroundMode == BackgroundMode::Opaque)
            cellBackground = colourOf(backgroundColour);
        return TextStyle { font, textAlign, colourOf(textColour), cellBackground };
    }
};

DeviceContext::DeviceContext(QPaintDevice& device)
    : d(std::make_unique<Impl>(device))
{
}

DeviceContext::DeviceContext(std::unique_ptr<QImage> image)
    : d(std::make_unique<Impl>(*image))
{
    d->ownImage = std::move(image);
}

DeviceContext::~DeviceContext() = default;

namespace {
// EKAPI_BANDS=off draws every full pass in one thread: a diagnostic switch
// to hold a picture drawn in bands against the one thread's. Read once, as
// the library loads, so that no pass of a run draws otherwise than another.
const bool g_bandsOff = [] {
    const char* setting = std::getenv("EKAPI_BANDS");
    return setting && std::string_view(setting) == "off";
}();
} // namespace

int DeviceContext::bandCount()
{
    return g_bandsOff ? 0 : std::max(2, QThread::idealThreadCount());
}

std::vector<std::unique_ptr<DeviceContext>> DeviceContext::bandContexts(int count)
{
    std::vector<std::unique_ptr<DeviceContext>> bands;
    if (!d->image || count < 1)
        return bands;
    QImage& image = *d->image;
    // Each band's image is another header on the same pixels: a painter of
    // its own needs a paint device of its own.
    uchar* pixels = image.bits();
    for (int i = 0; i < count; ++i) {
        auto header =
            std::make_unique<QImage>(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
        header->setDevicePixelRatio(image.devicePixelRatio());
        std::unique_ptr<DeviceContext> band(new DeviceContext(std::move(header)));
        band->setPixelScale(d->pixelScale);
        const int top = int(std::int64_t(d->size.height()) * i / count);
        const int bottom = int(std::int64_t(d->size.height()) * (i + 1) / count);
        band->limitDrawing(DeviceRect { 0, top, d->size.width(), bottom });
        bands.push_back(std::move(band));
    }
    return bands;
}

bool DeviceContext::isActive() const
{
    return d->painter.isActive();
}

PenRef DeviceContext::createPen(int style, int width, ColourRef colour)
{
    if (style < PenStyle::Solid || style > PenStyle::InsideFrame)
        return nullptr;
    return std::make_shared<const Pen>(Pen { style, width, colour });
}

BrushRef DeviceContext::createSolidBrush(ColourRef colour)
{
    return std::make_shared<const Brush>(Brush { false, 0, colour });
}

BrushRef DeviceContext::createHatchBrush(int hatch, ColourRef colour)
{
    if (hatchPattern(hatch) == Qt::NoBrush)
        return nullptr;
    return std::make_shared<const Brush>(Brush { true, hatch, colour });
}

FontRef DeviceContext::createFont(const LogicalFont& request)
{
    std::unique_ptr<Font::Realisation> realisation = realiseFont(request);
    if (!realisation)
        return nullptr;
    return std::make_shared<const Font>(request, std::move(realisation));
}

PaletteRef DeviceContext::createPalette(const Palette& palette)
{
    if (palette.count < 1 || palette.count > int(palette.entries.size()))
        return nullptr;
    return std::make_shared<const Palette>(palette);
}

PenRef DeviceContext::stockWhitePen()
{
    static const PenRef pen = createPen(PenStyle::Solid, 1, rgbColour(255, 255, 255));
    return pen;
}

PenRef DeviceContext::selectPen(PenRef pen)
{
    if (!pen)
        return d->pen;
    d->penStale = true;
    return std::exchange(d->pen, std::move(pen));
}

BrushRef DeviceContext::selectBrush(BrushRef brush)
{
    if (!brush)
        return d->brush;
    d->brushStale = true;
    return std::exchange(d->brush, std::move(brush));
}

FontRef DeviceContext::selectFont(FontRef font)
{
    d->ensureFont();
    if (!font)
        return d->font;
    return std::exchange(d->font, std::move(font));
}

PaletteRef DeviceContext::selectPalette(PaletteRef palette, bool)
{
    if (!palette)
        return d->palette;
    d->invalidateColours();
    return std::exchange(d->palette, std::move(palette));
}

int DeviceContext::realizePalette()
{
    return d->selectedPalette().count;
}

ColourRef DeviceContext::setBackgroundColour(ColourRef colour)
{
    d->backgroundStale = true;
    return std::exchange(d->backgroundColour, colour);
}

BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode mode)
{
    d->backgroundStale = true;
    return std::exchange(d->backgroundMode, mode);
}

ColourRef DeviceContext::setTextColour(ColourRef colour)
{
    return std::exchange(d->textColour, colour);
}

int DeviceContext::setTextAlign(int flags)
{
    return std::exchange(d->textAlign, flags);
}

RasterOp DeviceContext::setRasterOp(RasterOp op)
{
    return std::exchange(d->rasterOp, op);
}

void DeviceContext::setClipRect(const DeviceRect& rect)
{
    // An empty rectangle clips everything away; Qt would take it as no clip.
    d->clip = rect.right > rect.left && rect.bottom > rect.top ? toQRect(rect) : QRect(-1, -1, 1, 1);
    d->applyClip();
}

void DeviceContext::removeClip()
{
    d->clip.reset();
    d->applyClip();
}

void DeviceContext::limitDrawing(const DeviceRect& area)
{
    d->limit = toQRect(area);
    d->applyClip();
}

void DeviceContext::removeDrawingLimit()
{
    d->limit.reset();
    d->applyClip();
}

void DeviceContext::moveTo(int x, int y)
{
    d->current = QPoint(x, y);
}

void DeviceContext::lineTo(int x, int y)
{
    const QPoint from = d->current, to(x, y);
    if (d->invertsPixelsDirectly()) {
        const DevicePoint ends[2] = { { from.x(), from.y() }, { x, y } };
        d->inversion->invertPolyline(ends, d->rasterOp, d->writableArea());
        d->current = to;
        return;
    }
    d->drawFigure([&] { return QRect(from, to).normalized(); }, Qt::NoBrush,
                  [&](QPainter& painter) { painter.drawLine(from, to); });
    d->current = to;
}

void DeviceContext::polyline(std::span<const DevicePoint> points)
{
    if (points.size() < 2)
        return;
    if (d->invertsPixelsDirectly()) {
        d->inversion->invertPolyline(points, d->rasterOp, d->writableArea());
        return;
    }
    const QPoint* qtPoints = Impl::toQPoints(points);
    const int count = int(points.size());
    // A line of no length (one point, or points that all land on one pixel)
    // is a dot of the pen's width on every device: Qt's raster engine would
    // draw nothing, a PDF viewer a dot, and an SVG keeps a path of no length.
    const bool dot = std::all_of(points.begin(), points.end(), [&](const DevicePoint& p) { return p == points[0]; });
    d->drawFigure([&] { return boundsOf(points); }, Qt::NoBrush,
                  [&](QPainter& painter) {
                      if (dot)
                          painter.drawPoint(qtPoints[0]);
                      else
                          painter.drawPolyline(qtPoints, count);
                  });
}

void DeviceContext::polygon(std::span<const DevicePoint> points)
{
    if (points.size() < 2)
        return;
    const QPoint* qtPoints = Impl::toQPoints(points);
    const int count = int(points.size());
    d->refreshPainterState();
    const auto bounds = [&] { return boundsOf(points); };
    const auto figure = [&](QPainter& painter) { painter.drawPolygon(qtPoints, count, Qt::OddEvenFill); };
    if (!d->fillsWithBands()) {
        d->drawFigure(bounds, d->qtBrush, figure);
        return;
    }
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    outline.addPolygon(QPolygonF(QPolygon(QList<QPoint>(qtPoints, qtPoints + count))));
    outline.closeSubpath();
    d->fillWithBands(outline);
    d->drawFigure(bounds, Qt::NoBrush, figure);
}

void DeviceContext::fillRect(const DeviceRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    d->refreshPainterState();
    const QRect area = toQRect(rect);
    const QBrush& fill = d->qtBrush;
    if (d->fillsWithBands()) {
        QPainterPath outline;
        outline.addRect(area);
        d->fillWithBands(outline);
        return;
    }
    if (d->rasterOp == RasterOp::CopyPen) {
        d->painter.fillRect(area, fill);
        return;
    }
    auto figure = [&area](QPainter& painter) { painter.fillRect(area, painter.brush()); };
    d->invertCoverage(area, QPen(Qt::NoPen), fill, figure);
}

std::vector<std::string_view> DeviceContext::characters(std::string_view text)
{
    d->ensureFont();
    return TextShaper::characters(*d->font, text);
}

void DeviceContext::textOut(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    d->ensureFont();
    d->refreshPainterState();
    d->text.draw(d->painter, d->textStyle(), x, y, text);
}

DeviceRect DeviceContext::textBounds(int x, int y, std::string_view text)
{
    if (text.empty())
        return DeviceRect {};
    d->ensureFont();
    const QRect area = d->textArea(x, y, text);
    return DeviceRect { area.left(), area.top(), area.right() + 1, area.bottom() + 1 };
}

void DeviceContext::textOutAtEach(std::span<const DevicePoint> points, std::string_view text)
{
    if (text.empty() || points.empty())
        return;
    d->ensureFont();
    d->refreshPainterState();
    if (FigureCopies* copies = FigureCopies::of(d->painter)) {
        // The device places the copies: the text is drawn once.
        std::vector<QPointF> places;
        places.reserve(points.size());
        for (const DevicePoint& p : points)
            places.emplace_back(p.x, p.y);
        copies->drawAtEach(
            places, [&](QPointF at) { d->text.draw(d->painter, d->textStyle(), int(at.x()), int(at.y()), text); });
        return;
    }
    if (d->blendsSprites()) {
        if (const Sprite* sprite = d->spriteFor(text)) {
            SpriteTarget(*d->image, d->deviceClip()).blendAtEach(*sprite, points, d->ratio);
            return;
        }
    }
    d->text.drawAtEach(d->painter, d->textStyle(), points, text);
}

void DeviceContext::useMarkerSprites(bool on)
{
    g_markerSprites = on;
}

void DeviceContext::invertUncovered(DevicePoint from, DevicePoint to, PixelMask& covered)
{
    if (!d->invertsPixelsDirectly())
        return;
    d->inversion->invertUncovered(from, to, covered, d->rasterOp, d->writableArea());
}

ColourRef DeviceContext::setPixel(int x, int y, ColourRef colour)
{
    if (!d->image || !d->insideClip(x, y))
        return kInvalidColour;
    const QColor shown = d->colourOf(colour);
    d->painter.save();
    d->painter.setCompositionMode(QPainter::CompositionMode_Source);
    d->painter.fillRect(QRect(x, y, 1, 1), shown);
    d->painter.restore();
    return rgbColour(shown.red(), shown.green(), shown.blue());
}

ColourRef DeviceContext::getPixel(int x, int y) const
{
    if (!d->image || !d->insideClip(x, y))
        return kInvalidColour;
    // A pixel's block is all one colour but where a text's edge crosses it;
    // its first device pixel answers for it.
    const QRgb pixel = std::as_const(*d->image).pixel(x * d->ratio, y * d->ratio);
    return rgbColour(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

ColourRef DeviceContext::resolve(ColourRef colour) const
{
    const QColor shown = d->colourOf(colour);
    return rgbColour(shown.red(), shown.green(), shown.blue());
}

void DeviceContext::setPixelScale(double units)
{
    d->pixelScale = units > 0 ? units : 1;
    d->penStale = d->brushStale = true;
}

int DeviceContext::width() const
{
    return d->size.width();
}

int DeviceContext::height() const
{
    return d->size.height();
}

} // namespace platform::gdi
