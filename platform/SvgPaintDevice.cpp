/*
 * Turns QPainter drawing into SVG. The device's engine hands each path, polygon and pixmap to an
 * SvgStream, together with the painter's transform, pen, brush and opacity. Clipping is done here
 * rather than in the output: a figure wholly inside the clip goes unchanged, one wholly outside is
 * dropped, and one that crosses it is replaced by its cut fill and cut stroke outline. A solid,
 * pen-less path made of moved copies, such as a marker run, is written once as a figure with its
 * places. The device reports the picture's size and resolution as its metrics.
 */
#include "platform/SvgPaintDevice.h"

#include "platform/RepeatedFigure.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

namespace platform {

// Takes what the painter on the device draws, cuts it to the painter's clip
// and writes it. Figures arrive as paths and polygons (Qt turns lines,
// rectangles and points into those) and text as outlines (the base class's
// drawTextItem fills them as one path for each run of glyphs).
class SvgPaintDevice::Engine : public QPaintEngine {
public:
    Engine(QIODevice& output, const SvgPicture& picture)
        : QPaintEngine(AllFeatures)
        , m_svg(output, picture)
    {
    }

    // Both begin and end open or close the SVG output and always report success to the painter.
    bool begin(QPaintDevice*) override
    {
        m_svg.begin();
        return true;
    }
    bool end() override
    {
        m_svg.end();
        return true;
    }
    // The painter's state is read at each figure.
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return SVG; }

    void drawPath(const QPainterPath& path) override { drawFigure(path, true); }

    // A polyline stays open and unfilled; the other modes close the outline and carry the mode's
    // fill rule, odd-even or winding.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            drawFigure(path, false);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawFigure(path, true);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        // The source rectangle is widened to whole pixels before copying, so a fractional source
        // takes in its edge pixels.
        m_svg.setTransform(painter()->combinedTransform());
        m_svg.drawImage(target, pixmap.copy(source.toAlignedRect()).toImage());
    }

private:
    void drawFigure(const QPainterPath& path, bool filled)
    {
        const QPainter& from = *painter();
        m_svg.setTransform(from.combinedTransform());
        const QPen pen = from.pen();
        const QBrush fill = filled ? from.brush() : QBrush(Qt::NoBrush);
        // Only a solid fill with no pen is tried as repeated copies; a stroked or patterned figure
        // goes on whole.
        if (pen.style() == Qt::NoPen && fill.style() == Qt::SolidPattern) {
            if (const std::optional<RepeatedFigure> copies = findRepeatedFigure(path)) {
                fillCopies(*copies, fill);
                return;
            }
        }
        if (!from.hasClipping()) {
            m_svg.drawPath(path, pen, fill, from.opacity());
            return;
        }
        const QPainterPath clip = from.clipPath();
        // Widens the box past the control points by the pen's width, at least 1 so that a
        // zero-width pen counts. A pen of width 3 widens it by 3 on each side.
        const qreal reach = pen.style() == Qt::NoPen ? 0 : std::max<qreal>(pen.widthF(), 1);
        const QRectF extent = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
        drawCut(path, clip, extent, pen, fill);
    }

    // A figure that crosses the clip goes as its fill and its stroke's
    // outline, each cut and filled.
    void drawCut(const QPainterPath& path, const QPainterPath& clip, const QRectF& extent, const QPen& pen,
                 const QBrush& fill)
    {
        const double opacity = painter()->opacity();
        // The test uses the widened extent, so a figure counts as inside only when its stroke is
        // inside too.
        if (clip.contains(extent)) {
            m_svg.drawPath(path, pen, fill, opacity);
            return;
        }
        if (!clip.intersects(extent))
            return;
        if (fill.style() != Qt::NoBrush)
            m_svg.drawPath(path.intersected(clip), Qt::NoPen, fill, opacity);
        if (pen.style() != Qt::NoPen)
            m_svg.drawPath(QPainterPathStroker(pen).createStroke(path).intersected(clip), Qt::NoPen, pen.brush(),
                           opacity);
    }

    // The copies wholly inside the clip are placed; one that crosses it is
    // cut as any figure.
    void fillCopies(const RepeatedFigure& copies, const QBrush& fill)
    {
        const QPainter& from = *painter();
        if (!from.hasClipping()) {
            m_svg.fillCopies(copies.figure, copies.places, fill, from.opacity());
            return;
        }
        const QPainterPath clip = from.clipPath();
        const QRectF extent = copies.figure.controlPointRect();
        // The member vector is reused for each run of copies and cleared first.
        m_inside.clear();
        for (const QPointF& place : copies.places) {
            const QRectF placed = extent.translated(place);
            // Each copy is tested by its moved control-point box. Copies that cross the clip are
            // cut one by one; the rest are written together afterwards.
            if (clip.contains(placed))
                m_inside.push_back(place);
            else
                drawCut(copies.figure.translated(place), clip, placed, Qt::NoPen, fill);
        }
        if (!m_inside.empty())
            m_svg.fillCopies(copies.figure, m_inside, fill, from.opacity());
    }

    SvgStream m_svg;
    std::vector<QPointF> m_inside;
};

SvgPaintDevice::SvgPaintDevice(QIODevice& output, const SvgPicture& picture)
    : m_picture(picture)
    , m_engine(std::make_unique<Engine>(output, picture))
{
}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    const QSize size = m_picture.size;
    // Gives millimetres from units per inch: at a resolution of 96, a width of 960 is 960 × 25.4 /
    // 96 = 254 mm.
    const double mmPerUnit = 25.4 / m_picture.resolution;
    switch (metric) {
    case PdmWidth: return size.width();
    case PdmHeight: return size.height();
    case PdmWidthMM: return qRound(size.width() * mmPerUnit);
    case PdmHeightMM: return qRound(size.height() * mmPerUnit);
    case PdmNumColors: return int(0xffffffff);
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_picture.resolution;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace platform
