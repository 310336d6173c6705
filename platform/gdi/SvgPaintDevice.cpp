#include "platform/gdi/SvgPaintDevice.h"

#include "platform/gdi/FigureCopies.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

namespace platform {

// Takes what the painter on the device draws, cuts it to the painter's clip
// and writes it. Figures arrive as paths and polygons (Qt turns lines,
// rectangles and points into those) and text as outlines (the base class's
// drawTextItem fills them as one path for each run of glyphs). A drawing for
// many places (FigureCopies) is kept while it is drawn, then defined once
// and placed at each.
class SvgPaintDevice::Engine : public QPaintEngine, public FigureCopies {
public:
    Engine(QIODevice& output, const SvgPicture& picture)
        : QPaintEngine(AllFeatures)
        , m_svg(output, picture)
    {
    }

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

    // Pictures are drawn where they are drawn, copies or not: no marker is
    // one.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_svg.setTransform(painter()->combinedTransform());
        m_svg.drawImage(target, pixmap.copy(source.toAlignedRect()).toImage());
    }

    void drawAtEach(std::span<const QPointF> places, const std::function<void(QPointF)>& drawAt) override
    {
        const QTransform base = painter()->combinedTransform();
        if (places.empty() || !base.isInvertible()) {
            for (const QPointF& place : places)
                drawAt(place);
            return;
        }
        m_copyBase = base;
        m_copying = true;
        m_copied.clear();
        drawAt(places.front());
        m_copying = false;
        placeCopies(places);
    }

private:
    void drawFigure(const QPainterPath& path, bool filled)
    {
        const QPainter& from = *painter();
        const SvgFigure figure { path, from.pen(), filled ? from.brush() : QBrush(Qt::NoBrush), from.opacity() };
        if (m_copying) {
            // In the coordinates the places are given in.
            const QTransform toBase = from.combinedTransform() * m_copyBase.inverted();
            m_copied.push_back(SvgFigure { toBase.map(path), figure.pen, figure.fill, figure.opacity });
            return;
        }
        m_svg.setTransform(from.combinedTransform());
        if (!from.hasClipping()) {
            m_svg.drawFigure(figure);
            return;
        }
        drawCut(figure, from.clipPath(), extentOf(figure));
    }

    static QRectF extentOf(const SvgFigure& figure)
    {
        const qreal reach = figure.pen.style() == Qt::NoPen ? 0 : std::max<qreal>(figure.pen.widthF(), 1);
        return figure.path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    }

    // A figure that crosses the clip goes as its fill and its stroke's
    // outline, each cut and filled.
    void drawCut(const SvgFigure& figure, const QPainterPath& clip, const QRectF& extent)
    {
        if (clip.contains(extent)) {
            m_svg.drawFigure(figure);
            return;
        }
        if (!clip.intersects(extent))
            return;
        const QPen none(Qt::NoPen);
        if (figure.fill.style() != Qt::NoBrush)
            m_svg.drawFigure({ figure.path.intersected(clip), none, figure.fill, figure.opacity });
        if (figure.pen.style() != Qt::NoPen)
            m_svg.drawFigure({ QPainterPathStroker(figure.pen).createStroke(figure.path).intersected(clip), none,
                               figure.pen.brush(), figure.opacity });
    }

    // Each copy wholly inside the clip is placed; one that crosses it is cut
    // as any figure, in its turn, so that copies still cover the ones before.
    void placeCopies(std::span<const QPointF> places)
    {
        if (m_copied.empty())
            return;
        const QPainter& from = *painter();
        m_svg.setTransform(m_copyBase);
        QRectF extent;
        for (const SvgFigure& figure : m_copied)
            extent = extent.united(extentOf(figure));
        const bool clipped = from.hasClipping();
        const QPainterPath clip = clipped ? from.clipPath() : QPainterPath();
        int definition = 0;
        for (const QPointF& place : places) {
            const QPointF offset = place - places.front();
            if (clipped && !clip.contains(extent.translated(offset))) {
                for (const SvgFigure& figure : m_copied) {
                    const SvgFigure moved { figure.path.translated(offset), figure.pen, figure.fill, figure.opacity };
                    drawCut(moved, clip, extentOf(moved));
                }
                continue;
            }
            if (definition == 0)
                definition = m_svg.define(m_copied);
            m_svg.place(definition, offset);
        }
    }

    SvgStream m_svg;
    bool m_copying = false;
    QTransform m_copyBase;
    std::vector<SvgFigure> m_copied;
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
