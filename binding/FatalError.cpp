/*
 * Ends the program when an API routine refuses its arguments. fatalApiError records the message in
 * the transcript and flushes it, then logs it with details of the refused call and the user
 * program's callers. It shows a stop box only when someone can close it, and then exits with
 * kExitFatalApiError. On a worker thread it throws DeferredFatal instead, and endWithDeferredFatal
 * later makes the same exit on the main thread. namedValue builds the "name value" strings for
 * refused values.
 */
#include "binding/FatalError.h"

#include "platform/automation/RunMode.h"
#include "platform/automation/ScreenDetection.h"
#include "platform/automation/Transcript.h"
#include "platform/diagnostics/CallStack.h"
#include "platform/diagnostics/ExitStatus.h"
#include "platform/diagnostics/Logging.h"
#include "platform/text/CallerText.h"
#include "platform/text/VisibleText.h"
#include "platform/ui/MainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <cstdlib>

using platform::callersInUserProgram;
using platform::currentCallStack;
using platform::kExitFatalApiError;
using platform::lcFatal;
using platform::MainWindow;
using platform::platformHasNoScreen;
using platform::RunMode;
using platform::shownText;
using platform::textFromCaller;
using platform::Transcript;

namespace binding {

namespace {

// A stop box needs someone to close it: not in a scripted run, and not on a
// platform with no screen, where it would wait for ever.
bool personCanSeeBox()
{
    // Without a QApplication there is no box to show.
    return qApp && !RunMode::instance().scripted() && !platformHasNoScreen();
}

void printDetails(std::string_view message, const platform::RefusedCall& call)
{
    const std::string_view routine = refusingRoutine(message, call);
    // When no refusing routine can be found in the message, no detail lines are printed.
    if (routine.empty())
        return;
    for (const std::string& line : fatalDetails(routine, call, callersInUserProgram(currentCallStack(), routine)))
        qCCritical(lcFatal, "  %s", line.c_str());
}

bool onMainThread()
{
    // A program with no QApplication counts as being on the main thread, so the error ends it at
    // once.
    return !qApp || QThread::currentThread() == qApp->thread();
}

} // namespace

void fatalApiError(std::string_view message, const platform::RefusedCall& call)
{
    // Nothing is written before the throw, so the message is reported once, from the main thread.
    if (!onMainThread())
        throw DeferredFatal { std::string(message) };
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    Transcript::instance().record(QStringLiteral("fatal ") + Transcript::quoted(text));
    // The flush is needed because std::_Exit below runs no destructors and no atexit handlers;
    // stdout is flushed by hand for the same reason.
    Transcript::instance().flush();
    qCCritical(lcFatal, "%s", qUtf8Printable(text));
    printDetails(message, call);
    if (personCanSeeBox())
        QMessageBox::critical(MainWindow::instance(), QStringLiteral("EkAPI"), text);
    std::fflush(stdout);
    std::_Exit(kExitFatalApiError);
}

void endWithDeferredFatal(std::exception_ptr failure)
{
    try {
        // Any exception other than DeferredFatal leaves this catch and reaches the caller. A
        // DeferredFatal ends with an empty RefusedCall, so no details are printed.
        std::rethrow_exception(failure);
    } catch (const DeferredFatal& fatal) {
        fatalApiError(fatal.message);
    }
}

std::string namedValue(std::string_view name, int value)
{
    return std::string(name) + " " + std::to_string(value);
}

std::string namedValue(std::string_view name, float value)
{
    char number[32];
    // %g keeps six significant digits: 1.5 shows as "1.5", and 0.0000001 as "1e-07".
    std::snprintf(number, sizeof number, "%g", double(value));
    return std::string(name) + " " + number;
}

std::string namedValue(std::string_view name, const char* text)
{
    // A file name from the caller: no longer, and no more of a line, than any
    // other text a report shows.
    return std::string(name) + " \"" + shownText(textFromCaller(text)).toStdString() + "\"";
}

} // namespace binding
