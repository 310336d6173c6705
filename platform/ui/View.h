#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// The view that fills the main window's client area. It keeps a framebuffer
// image of that area: a drawing pass renders into it only when the view was
// invalidated or resized; immediate drawing (cursors, pixels) goes straight
// into it; painting copies it to the screen. The framebuffer has the
// screen's resolution: its device pixel ratio is the screen's (rounded up to
// a whole number), while its coordinates, like the view's, are logical.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

    // Ask for a drawing pass at the next paint.
    void invalidate();
    // The framebuffer changed by immediate drawing: repaint without a pass.
    void framebufferChanged();
    // Only this rectangle of the framebuffer changed (a rubber band moved):
    // just that part of the widget is repainted, without a pass.
    void framebufferChanged(const QRect& rect);

    // While held, paints copy the framebuffer as it is: no drawing pass runs
    // and a new size is not taken on. Releasing catches up on both.
    void holdPasses(bool held);
    bool passesHeld() const { return m_passesHeld; }

    // The size the user program sees: the size the window was last asked to
    // give the view, where the widget differs from it only because a screen
    // of ratio below 1 cannot place a logical pixel on its own (at 0.5, a
    // window is a whole number of device pixels, so its logical size is even
    // and the view may get one pixel more than asked for); else the widget's.
    QSize clientSize() const;
    void setWantedClientSize(QSize size) { m_wantedClientSize = size; }

    // Brings the framebuffer up to date (running a pass if one is due) and
    // returns it: the client size times the framebuffer's device pixel ratio.
    const QImage& currentFramebuffer();
    QImage& framebuffer() { return m_framebuffer; }

    // The framebuffer holds what the last drawing pass left (a band drawn
    // on it since aside): it was not made anew for a new size or pixel
    // ratio, and nothing was drawn into it immediately. A pass may then
    // redraw only what changed.
    bool framebufferKept() const { return m_framebufferKept; }

protected:
    // Renders the whole client area into the framebuffer.
    virtual void drawFramebuffer(QImage& framebuffer) = 0;
    // Called at the end of every paint, after the framebuffer reached the screen.
    virtual void painted() { }

    virtual void leftButtonDown(int x, int y) = 0;
    virtual void leftButtonUp(int x, int y) = 0;
    virtual void mouseMoved(int x, int y) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void renderIfDue();
    // Device pixels of the framebuffer each way for one logical pixel.
    int framebufferRatio() const;
    // The framebuffer has the client size and the screen's ratio.
    bool framebufferFits() const;

    // The part of the widget the framebuffer does not reach: while passes are
    // held after the widget grew, and the rounding of a ratio below 1.
    void paintBeyondFramebuffer(QPainter& painter, const QRect& rect);

    QImage m_framebuffer;
    QSize m_wantedClientSize;
    bool m_passDue = true;
    bool m_passesHeld = false;
    bool m_rendering = false;
    bool m_framebufferKept = false;
};

} // namespace platform
