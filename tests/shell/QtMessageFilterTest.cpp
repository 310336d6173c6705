// Qt's own messages: the known harmless warnings of a platform without a
// screen are dropped, every other message still reaches the handler
// installed before the filter. EkAPI's reports reach standard error in their
// own words.
#include "platform/Logging.h"
#include "platform/QtMessageFilter.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include <cstdlib>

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
        const char* category = nullptr;
    };
    const Case cases[] = {
        { QtWarningMsg, "This plugin does not support propagateSizeHints()", false },
        { QtWarningMsg, "This plugin does not support raise()", false },
        { QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false },
        { QtWarningMsg, "This plugin does not support QPlatformServices::openUrl() for 'file:///x'.", true },
        { QtWarningMsg, "QPainter::begin: Paint device returned engine == 0, type: 1", true },
        { QtCriticalMsg, "This plugin does not support propagateSizeHints()", true },
        { QtInfoMsg, "an ordinary message", true },
        { QtDebugMsg, "ekpolymarker(n=1, xs=[0.5], ys=[0.5])", true, "ekapi.api" },
        { QtInfoMsg, "a note, not a report", true, "ekapi.run" },
    };
    const QtMessageHandler before = qInstallMessageHandler(collect);
    platform::installQtMessageFilter();
    for (const Case& c : cases) {
        g_passedOn.clear();
        const QMessageLogContext context(nullptr, 0, nullptr, c.category);
        qt_message_output(c.type, context, QString::fromLatin1(c.message));
        EXPECT_EQ(g_passedOn.size(), c.passedOn ? 1 : 0) << c.message;
    }
    qInstallMessageHandler(before);
}

// A report reaches standard error in the words users and their scripts have
// always read there, and nothing else is written for it.
TEST(QtMessageFilter, WritesEkApiReportsAsEkApiLines)
{
    const auto report = [] {
        platform::installQtMessageFilter();
        qCWarning(platform::lcRun, "cannot print to %s: %s", "out.pdf", "No space left on device");
        qCCritical(platform::lcFatal, "  in ekselectsegment, segment number 0");
        std::_Exit(0);
    };
    EXPECT_EXIT(report(), ::testing::ExitedWithCode(0),
                "^EkAPI: cannot print to out.pdf: No space left on device\n"
                "EkAPI:   in ekselectsegment, segment number 0\n$");
}

} // namespace
