#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

View::View(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View::invalidate()
{
    m_passDue = true;
    update();
}

void View::framebufferChanged()
{
    if (!m_rendering)
        m_framebufferKept = false;
    update();
}

void View::framebufferChanged(const QRect& rect)
{
    // A pass repaints the whole view anyway.
    if (!m_rendering)
        update(rect);
}

void View::holdPasses(bool held)
{
    m_passesHeld = held;
    if (!held && (m_passDue || !framebufferFits()))
        update();
}

int View::framebufferRatio() const
{
    // A pixel must be a whole block of device pixels, for the pixel routines
    // and the rubber bands; a screen between (1.25, 1.5) gets the next whole
    // ratio, which the copy to the screen scales down.
    return std::max(1, int(std::ceil(devicePixelRatio())));
}

QSize View::clientSize() const
{
    // Logical pixels that a device pixel of the screen spans, less one: how
    // far the widget can be off the size asked for.
    const int slack = std::max(0, int(std::ceil(1 / devicePixelRatio())) - 1);
    const QSize off = size() - m_wantedClientSize;
    if (m_wantedClientSize.isValid() && std::abs(off.width()) <= slack && std::abs(off.height()) <= slack)
        return m_wantedClientSize;
    return size();
}

bool View::framebufferFits() const
{
    const int ratio = framebufferRatio();
    return m_framebuffer.size() == clientSize().expandedTo(QSize(1, 1)) * ratio
        && m_framebuffer.devicePixelRatio() == ratio;
}

const QImage& View::currentFramebuffer()
{
    renderIfDue();
    return m_framebuffer;
}

void View::renderIfDue()
{
    if (m_passesHeld && !m_framebuffer.isNull())
        return;
    if (!framebufferFits()) {
        const int ratio = framebufferRatio();
        m_framebuffer = QImage(clientSize().expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
        m_framebuffer.setDevicePixelRatio(ratio);
        m_framebuffer.fill(Qt::white);
        m_passDue = true;
        m_framebufferKept = false;
    }
    if (!m_passDue)
        return;
    m_passDue = false;
    m_rendering = true;
    drawFramebuffer(m_framebuffer);
    m_rendering = false;
    m_framebufferKept = true;
}

void View::paintEvent(QPaintEvent* event)
{
    renderIfDue();
    {
        QPainter painter(this);
        const QRect rect = event->rect();
        const qreal ratio = m_framebuffer.devicePixelRatio();
        // At the screen's own ratio this is a copy, pixel for pixel.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != devicePixelRatio());
        painter.drawImage(QRectF(rect), m_framebuffer,
                          QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
        paintBeyondFramebuffer(painter, rect);
    }
    painted();
}

void View::paintBeyondFramebuffer(QPainter& painter, const QRect& rect)
{
    const QRect framebufferArea(QPoint(0, 0), m_framebuffer.deviceIndependentSize().toSize());
    const QRegion beyond = QRegion(rect).subtracted(QRegion(framebufferArea));
    for (const QRect& part : beyond)
        painter.fillRect(part, Qt::white);
}

void View::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void View::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void View::mouseMoveEvent(QMouseEvent* event)
{
    mouseMoved(event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace platform
