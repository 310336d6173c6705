#include "platform/QtMessageFilter.h"

#include <QString>
#include <QtGlobal>

#include <array>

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

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isHarmless(type, message))
        g_next(type, context, message);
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
