// The busy flag: while it is set, mouse input over the view shows the wait
// cursor and goes no further.
#include "api/ekapi.h"
#include "shell/EkAPIView.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

void sendMouse(QWidget& view, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

TEST(BusyCursor, MouseOverTheViewShowsTheWaitCursorUntilTheFlagIsCleared)
{
    shell::CEkAPIView view;
    view.resize(100, 100);
    ekbusycursor();
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease }) {
        view.unsetCursor();
        sendMouse(view, type);
        EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor) << type;
    }
    ekremovebusycursor();
    sendMouse(view, QEvent::MouseMove);
    EXPECT_NE(view.cursor().shape(), Qt::WaitCursor);
}

} // namespace
