// A document dropped on the window opens as File Open would open it: loaded
// through EKSERIAL, named in the caption and the recent files.
#include "ChildRun.h"
#include "binding/UserCalls.h"
#include "shell/EkAPIApp.h"
#include "shell/EkAPIView.h"
#include "shell/MainFrm.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> g_serialCalls;

void noteSerial(int* storing)
{
    g_serialCalls.push_back(*storing);
}

void nothing()
{
}

// What a drag from a file manager delivers: it enters the view, the window
// takes it, and the drop follows.
void dropOn(QWidget& target, const QUrl& url)
{
    QMimeData data;
    data.setUrls({ url });
    const QPoint inside(20, 20);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

TEST(Drop, ADroppedDocumentOpensAsFileOpenWould)
{
    UserProgram program;
    program.iniStp = nothing;
    program.newDoc = nothing;
    program.serial = noteSerial;
    program.exit = nothing;
    binding::setUserProgram(program);
    g_serialCalls.clear();

    TempDir dir;
    const std::string document = dir.path("dropped.eka");
    writeFile(document, "");
    shell::CEkAPIApp app;
    ASSERT_TRUE(app.initInstance(QString()));

    dropOn(*app.view(), QUrl(QStringLiteral("https://example.com/remote.eka")));
    EXPECT_TRUE(g_serialCalls.empty()) << "only local files open";

    dropOn(*app.view(), QUrl::fromLocalFile(QString::fromStdString(document)));
    EXPECT_EQ(g_serialCalls, std::vector<int> { 0 });
    EXPECT_EQ(app.document().path(), QString::fromStdString(document));
    EXPECT_EQ(app.frame()->windowTitle(), QStringLiteral("dropped.eka - EkAPI"));
    EXPECT_EQ(app.frame()->recentFile(0), QString::fromStdString(document));
}

} // namespace
