#include "platform/FatalError.h"

#include "platform/Automation.h"
#include "platform/MainWindow.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// A stop box needs someone to close it: not in a scripted run, and not on a
// platform with no screen, where it would wait for ever.
bool personCanSeeBox()
{
    return qApp && !Automation::instance().scripted() && !Automation::platformHasNoScreen();
}

} // namespace

void fatalApiError(std::string_view message)
{
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    Automation& automation = Automation::instance();
    automation.record(QStringLiteral("fatal ") + Automation::quoted(text));
    automation.flush();
    std::fprintf(stderr, "EkAPI: %.*s\n", int(message.size()), message.data());
    std::fflush(stderr);
    if (personCanSeeBox())
        QMessageBox::critical(MainWindow::instance(), QStringLiteral("EkAPI"), text);
    std::fflush(stdout);
    std::_Exit(3);
}

} // namespace platform
