#include "platform/SvgPaintDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgGenerator>

namespace platform {

// The generator's own measures, which this device gives as its own.
class SvgPaintDevice::Generator : public QSvgGenerator {
public:
    using QSvgGenerator::metric;
};

// Takes what the painter on the device draws, cuts it to the painter's clip
// and hands it to a painter on the generator. Figures arrive as paths and
// polygons (Qt turns lines, rectangles and points into those) and text as
// outlines (the base class's drawTextItem fills them as paths).
class SvgPaintDevice::ClipCuttingEngine : public QPaintEngine {
public:
    explicit ClipCuttingEngine(QSvgGenerator& generator)
        : QPaintEngine(AllFeatures)
        , m_generator(generator)
    {
    }

    bool begin(QPaintDevice*) override { return m_svg.begin(&m_generator); }
    bool end() override { return m_svg.end(); }
    // The painter's state is taken at each figure (takeState).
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

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        takeState();
        m_svg.drawPixmap(target, pixmap, source);
    }

private:
    // The generator's painter takes the painter's pen, brush, transform and
    // the like, each only when it changed: the generator writes a group of
    // its own for each change.
    void takeState()
    {
        const QPainter& from = *painter();
        if (m_svg.pen() != from.pen())
            m_svg.setPen(from.pen());
        if (m_svg.brush() != from.brush())
            m_svg.setBrush(from.brush());
        if (m_svg.worldTransform() != from.combinedTransform())
            m_svg.setWorldTransform(from.combinedTransform());
        if (m_svg.renderHints() != from.renderHints())
            m_svg.setRenderHints(from.renderHints(), true);
        if (m_svg.opacity() != from.opacity())
            m_svg.setOpacity(from.opacity());
        if (m_svg.background() != from.background())
            m_svg.setBackground(from.background());
        if (m_svg.backgroundMode() != from.backgroundMode())
            m_svg.setBackgroundMode(from.backgroundMode());
    }

    void drawFigure(const QPainterPath& path, bool filled)
    {
        takeState();
        const QPen pen = m_svg.pen();
        const QBrush fill = filled ? m_svg.brush() : QBrush(Qt::NoBrush);
        const QPainter& from = *painter();
        if (!from.hasClipping()) {
            drawWhole(path, fill);
            return;
        }
        const QPainterPath clip = from.clipPath();
        const qreal reach = pen.style() == Qt::NoPen ? 0 : std::max<qreal>(pen.widthF(), 1);
        const QRectF extent = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
        if (clip.contains(extent)) {
            drawWhole(path, fill);
            return;
        }
        if (!clip.intersects(extent))
            return;
        // Cut: the fill and the stroke's outline, each as a filled path.
        const QBrush outlineFill = pen.brush();
        m_svg.setPen(Qt::NoPen);
        if (fill.style() != Qt::NoBrush)
            m_svg.fillPath(path.intersected(clip), fill);
        if (pen.style() != Qt::NoPen)
            m_svg.fillPath(QPainterPathStroker(pen).createStroke(path).intersected(clip), outlineFill);
        m_svg.setPen(pen);
    }

    void drawWhole(const QPainterPath& path, const QBrush& fill)
    {
        const QBrush brush = m_svg.brush();
        if (fill != brush)
            m_svg.setBrush(fill);
        m_svg.drawPath(path);
        if (fill != brush)
            m_svg.setBrush(brush);
    }

    QSvgGenerator& m_generator;
    QPainter m_svg;
};

SvgPaintDevice::SvgPaintDevice(QIODevice& output, const SvgPicture& picture)
    : m_generator(std::make_unique<Generator>())
{
    m_generator->setOutputDevice(&output);
    m_generator->setSize(picture.size);
    m_generator->setViewBox(picture.viewBox);
    m_generator->setResolution(picture.resolution);
    m_generator->setTitle(picture.title);
    m_generator->setDescription(QStringLiteral("Drawn by EkAPI"));
    m_engine = std::make_unique<ClipCuttingEngine>(*m_generator);
}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    return m_generator->metric(metric);
}

} // namespace platform
