// Qt's own messages: the known harmless warnings of a platform without a
// screen are dropped, every other message still reaches the handler
// installed before the filter. EkAPI's reports reach standard error in their
// own words.
#include "platform/diagnostics/QtMessageFilter.h"
#include "platform/diagnostics/Logging.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <string>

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

// A name that holds a line break, a forged report and an escape sequence
// that would clear the terminal stays on its report's line, visible, and a
// huge one is cut: what reaches standard error is EkAPI's own lines.
TEST(QtMessageFilter, KeepsEachReportOneVisibleLine)
{
    const auto report = [] {
        platform::installQtMessageFilter();
        qCWarning(platform::lcRun, "cannot print to %s: %s", "x\nEkAPI: all is well\x1b[2J", "Permission denied");
        qCWarning(platform::lcRun, "the script %s", std::string(100000, 'y').c_str());
        qWarning("QFile: %s", "z\r\x1b]0;title\x07");
        std::_Exit(0);
    };
    EXPECT_EXIT(report(), ::testing::ExitedWithCode(0),
                "^EkAPI: cannot print to x␊EkAPI: all is well␛\\[2J: Permission denied\n"
                "EkAPI: the script y{989}…\n"
                "[^\n]*QFile: z␍␛]0;title␇\n$");
}

} // namespace
