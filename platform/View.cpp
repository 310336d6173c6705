/*
 * Renders into an offscreen image only when a pass is due, and each paint event copies the exposed
 * part of that image to the screen. invalidate marks a pass due, and a change of widget size
 * forces one because the image is rebuilt at the new size. While passes are held the last image
 * stays as it is. Left-button presses and releases and every mouse move are passed on as integer
 * widget coordinates.
 */
#include "platform/View.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

View::View(QWidget* parent)
    : QWidget(parent)
{
    // Needed so that mouse moves arrive even when no button is held.
    setMouseTracking(true);
    // Each paint event covers its whole rectangle, with the image plus white beyond it, so Qt need
    // not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View::invalidate()
{
    m_passDue = true;
    update();
}

void View::framebufferChanged()
{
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
    // Releasing a hold repaints if a pass was asked for meanwhile or the widget was resized while
    // held.
    if (!held && (m_passDue || m_framebuffer.size() != size().expandedTo(QSize(1, 1))))
        update();
}

const QImage& View::currentFramebuffer()
{
    renderIfDue();
    return m_framebuffer;
}

void View::renderIfDue()
{
    // A hold keeps even a stale or wrongly sized image; only the very first image is always made.
    if (m_passesHeld && !m_framebuffer.isNull())
        return;
    // Growing to at least 1×1 keeps the image non-null for an empty widget (0×0 gives 1×1).
    const QSize client = size().expandedTo(QSize(1, 1));
    if (m_framebuffer.size() != client) {
        m_framebuffer = QImage(client, QImage::Format_RGB32);
        m_framebuffer.fill(Qt::white);
        m_passDue = true;
    }
    if (!m_passDue)
        return;
    m_passDue = false;
    // Lets framebufferChanged(rect) skip the partial updates that come during the pass.
    m_rendering = true;
    drawFramebuffer(m_framebuffer);
    m_rendering = false;
}

void View::paintEvent(QPaintEvent* event)
{
    renderIfDue();
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_framebuffer, event->rect());
        paintBeyondFramebuffer(painter, event->rect());
    }
    painted();
}

void View::paintBeyondFramebuffer(QPainter& painter, const QRect& rect)
{
    // This is non-empty only when the widget outgrew an image kept by a hold.
    const QRegion beyond = QRegion(rect).subtracted(QRegion(m_framebuffer.rect()));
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
