// Qt's own messages: the known harmless warnings of a platform without a
// screen are dropped, every other message still reaches the handler
// installed before the filter.
#include "platform/QtMessageFilter.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

namespace {

QStringList g_passedOn;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_passedOn << message;
}

TEST(QtMessageFilter, DropsOnlyTheKnownHarmlessWarnings)
{
    struct Case {
        QtMsgType type;
        const char* message;
        bool passedOn;
    };
    const Case cases[] = {
        { QtWarningMsg, "This plugin does not support propagateSizeHints()", false },
        { QtWarningMsg, "This plugin does not support raise()", false },
        { QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false },
        { QtWarningMsg, "This plugin does not support QPlatformServices::openUrl() for 'file:///x'.", true },
        { QtWarningMsg, "QPainter::begin: Paint device returned engine == 0, type: 1", true },
        { QtCriticalMsg, "This plugin does not support propagateSizeHints()", true },
        { QtInfoMsg, "an ordinary message", true },
    };
    const QtMessageHandler before = qInstallMessageHandler(collect);
    platform::installQtMessageFilter();
    for (const Case& c : cases) {
        g_passedOn.clear();
        const QMessageLogContext context;
        qt_message_output(c.type, context, QString::fromLatin1(c.message));
        EXPECT_EQ(g_passedOn.size(), c.passedOn ? 1 : 0) << c.message;
    }
    qInstallMessageHandler(before);
}

} // namespace
