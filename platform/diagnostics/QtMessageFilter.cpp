#include "platform/diagnostics/QtMessageFilter.h"

#include "platform/text/VisibleText.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdio>
#include <string_view>

namespace platform {

namespace {

// The start of each message that is noise on a platform without a screen.
constexpr std::array kHarmlessWarnings = {
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
    "This plugin does not support setting window opacity",
    "This plugin does not support setting window masks",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

QtMessageHandler g_next = nullptr;

bool isHarmless(QtMsgType type, const QString& message)
{
    if (type != QtWarningMsg)
        return false;
    for (const char* start : kHarmlessWarnings)
        if (message.startsWith(QLatin1String(start)))
            return true;
    return false;
}

// A warning or error of one of EkAPI's categories (platform/diagnostics/Logging.h) is a
// report for the person running the program.
bool isEkApiCategory(const QMessageLogContext& context)
{
    return context.category && std::string_view(context.category).starts_with("ekapi.");
}

bool isEkApiReport(QtMsgType type, const QMessageLogContext& context)
{
    return type != QtDebugMsg && type != QtInfoMsg && isEkApiCategory(context);
}

// Names and texts in a report are cut where it is made (shownText); this
// bounds a report that was not.
constexpr qsizetype kLongestReport = 5 * kShownCharacters;

// In the words users and scripts have always read, whatever the message
// pattern; at once, since a fatal error ends the process without unwinding.
// One report is one line of visible characters: nothing in it can forge an
// "EkAPI:" line or reach the terminal as an escape sequence.
void writeReport(const QString& message)
{
    const QByteArray line = "EkAPI: " + visibleText(cutText(message, kLongestReport)).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isEkApiReport(type, context))
        writeReport(message);
    else if (!isHarmless(type, message))
        g_next(type, context, visibleText(isEkApiCategory(context) ? message : cutText(message, kLongestReport)));
}

} // namespace

void installQtMessageFilter()
{
    const QtMessageHandler previous = qInstallMessageHandler(filterMessage);
    // Installed twice, the filter must not hand messages on to itself.
    if (previous != filterMessage)
        g_next = previous;
}

} // namespace platform
