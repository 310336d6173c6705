#include "platform/View.h"

#include <QMouseEvent>
#include <QPainter>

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
    update();
}

const QImage& View::currentFramebuffer()
{
    renderIfDue();
    return m_framebuffer;
}

void View::renderIfDue()
{
    const QSize client = size().expandedTo(QSize(1, 1));
    if (m_framebuffer.size() != client) {
        m_framebuffer = QImage(client, QImage::Format_RGB32);
        m_framebuffer.fill(Qt::white);
        m_passDue = true;
    }
    if (!m_passDue)
        return;
    m_passDue = false;
    drawFramebuffer(m_framebuffer);
}

void View::paintEvent(QPaintEvent* event)
{
    renderIfDue();
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_framebuffer, event->rect());
    }
    painted();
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
