// The locator's private loop: the main window takes only mouse input over
// its view, while the program's other top-level windows work as always.
#include "platform/ui/MouseInputLoop.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/View.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A view that notes what reaches it; a release ends the wait.
class NotingView : public platform::View {
public:
    bool released = false;
    int keys = 0;

protected:
    void drawFramebuffer(QImage& framebuffer) override { framebuffer.fill(Qt::white); }
    void leftButtonDown(int, int) override { }
    void leftButtonUp(int, int) override { released = true; }
    void mouseMoved(int, int) override { }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

void sendKey(QWidget* receiver, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
}

void sendClick(QWidget* receiver, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(5, 5), receiver->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

} // namespace

TEST(MouseInputLoop, OnlyTheMainWindowIsHeldBackWhileALocatorWaits)
{
    platform::MainWindow mainWindow;
    auto* view = new NotingView;
    mainWindow.setView(view);
    auto* mainField = new QLineEdit(&mainWindow); // a widget of the main window beside the view
    mainWindow.show();
    QLineEdit helpWindow; // another top-level window of the program
    helpWindow.show();
    QLineEdit closable;
    closable.show();

    QTimer::singleShot(0, [&] {
        sendKey(&helpWindow, Qt::Key_A, QStringLiteral("a"));
        sendClick(&helpWindow, QEvent::MouseButtonPress);
        sendClick(&helpWindow, QEvent::MouseButtonRelease);
        sendKey(mainField, Qt::Key_B, QStringLiteral("b"));
        sendKey(view, Qt::Key_C, QStringLiteral("c"));
        mainWindow.close();
        closable.close();
        sendClick(view, QEvent::MouseButtonPress);
        sendClick(view, QEvent::MouseButtonRelease);
    });
    platform::runMouseInputLoop(*view, [view] { return !view->released; });

    EXPECT_EQ(helpWindow.text(), QStringLiteral("a"));
    EXPECT_FALSE(closable.isVisible());
    EXPECT_EQ(mainField->text(), QString());
    EXPECT_EQ(view->keys, 0);
    EXPECT_TRUE(mainWindow.isVisible());
}
