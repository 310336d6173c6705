#include "platform/ui/MouseInputLoop.h"

#include "platform/ui/InputWait.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

bool isMouseInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return true;
    default: return false;
    }
}

// What a person does to give a command: none of it is carried out while the
// input is awaited.
bool isCommandInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// Installed on the application while the loop runs, so it sees every event
// before its receiver does. Only the main window is held back: the program's
// other top-level windows (the help window) work as they always do.
class MouseOnlyFilter : public QObject {
public:
    explicit MouseOnlyFilter(View& view)
        : m_view(view)
    {
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!isCommandInput(type) && !isMouseInput(type))
            return false; // paints, timers, resizes, window-system traffic
        if (inOtherWindow(receiver))
            return false;
        if (isCommandInput(type))
            return true;
        // A window hands its mouse events on to the widget under the
        // pointer; only the view may have them.
        if (receiver->isWidgetType())
            return receiver != &m_view;
        return !qobject_cast<QWindow*>(receiver);
    }

private:
    // A widget or window of another top-level window than the view's.
    // Anything else (a shortcut's action, say) counts as the main window's.
    bool inOtherWindow(QObject* receiver) const
    {
        QWidget* mainWindow = m_view.window();
        if (receiver->isWidgetType())
            return static_cast<QWidget*>(receiver)->window() != mainWindow;
        if (auto* window = qobject_cast<QWindow*>(receiver))
            return window != mainWindow->windowHandle();
        return false;
    }

    View& m_view;
};

} // namespace

void runMouseInputLoop(View& view, const std::function<bool()>& stillWaiting)
{
    InputWait wait(stillWaiting);
    MouseOnlyFilter filter(view);
    const bool heldBefore = view.passesHeld();
    view.holdPasses(true);
    qApp->installEventFilter(&filter);
    while (stillWaiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qApp->removeEventFilter(&filter);
    view.holdPasses(heldBefore);
}

} // namespace platform
