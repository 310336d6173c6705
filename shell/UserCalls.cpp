/*
 * Calls the user program's routines, each only when the program supplies it, after noting the call
 * as "call NAME" in the transcript. While a routine runs, a RunningRoutine guard holds a count.
 * Actions given to whenNoUserRoutineRuns wait until that count falls to zero and then run from the
 * event loop. Each ApiCallTrace is declared after its guard, so it ends before the count drops and
 * before the script is woken.
 */
#include "shell/UserCalls.h"

#include "ekapi_trace.h"
#include "platform/ApiTrace.h"
#include "platform/ScriptDriver.h"
#include "platform/automation/Transcript.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace shell {

namespace {

UserProgram g_program;
int g_runningRoutines = 0;
std::vector<std::function<void()>> g_afterRoutines;

// Counts the routine as running for as long as it is on the stack. When the
// last one returns, what waited for that runs from the event loop, and a
// script that held still for the routine goes on.
struct RunningRoutine {
    RunningRoutine() { ++g_runningRoutines; }
    ~RunningRoutine()
    {
        // A nested routine only decrements; the queue drains and the script wakes only on the
        // outermost return.
        if (--g_runningRoutines > 0)
            return;
        // The list is swapped out before posting, so actions queued by these actions go to a fresh
        // list. Each one runs on a later turn of the event loop, not inside this destructor.
        for (std::function<void()>& action : std::exchange(g_afterRoutines, {}))
            QTimer::singleShot(0, qApp, std::move(action));
        platform::wakeScript();
    }
};

void note(const QString& line)
{
    platform::Transcript::instance().record(QStringLiteral("call ") + line);
}

} // namespace

void setUserProgram(const UserProgram& program)
{
    g_program = program;
}

void callIniStp()
{
    note(QStringLiteral("EKINISTP"));
    if (g_program.iniStp) {
        RunningRoutine running;
        const platform::ApiCallTrace trace(apitrace::ekinistp, {});
        g_program.iniStp();
    }
}

void callNewDoc()
{
    note(QStringLiteral("EKNEWDOC"));
    if (g_program.newDoc) {
        RunningRoutine running;
        const platform::ApiCallTrace trace(apitrace::eknewdoc, {});
        g_program.newDoc();
    }
}

void callMenu(int pulldown, int item, int value)
{
    note(QStringLiteral("EKMENU %1 %2 %3").arg(pulldown).arg(item).arg(value));
    // Fresh copies: whatever the routine writes into them is discarded.
    if (g_program.menu) {
        RunningRoutine running;
        const void* const arguments[] = { &pulldown, &item, &value };
        const platform::ApiCallTrace trace(apitrace::ekmenu, arguments);
        g_program.menu(&pulldown, &item, &value);
    }
}

// Unlike callMenu, kind, value and the arrays are the caller's own storage, so whatever the
// routine writes reaches the caller. Only this call tells its trace that the routine returned.
void callCursor(int* kind, int n, float* xs, float* ys, float* radius, int* value)
{
    note(QStringLiteral("EKCURSOR %1 %2 %3").arg(*kind).arg(n).arg(*value));
    if (g_program.cursor) {
        RunningRoutine running;
        const void* const arguments[] = { kind, &n, xs, ys, radius, value };
        const platform::ApiCallTrace trace(apitrace::ekcursor, arguments);
        g_program.cursor(kind, &n, xs, ys, radius, value);
        trace.returned();
    }
}

void callSerial(int* storing)
{
    note(QStringLiteral("EKSERIAL %1").arg(*storing));
    if (g_program.serial) {
        RunningRoutine running;
        const void* const arguments[] = { storing };
        const platform::ApiCallTrace trace(apitrace::ekserial, arguments);
        g_program.serial(storing);
    }
}

void callExit()
{
    note(QStringLiteral("EKEXIT"));
    if (g_program.exit) {
        RunningRoutine running;
        const platform::ApiCallTrace trace(apitrace::ekexit, {});
        g_program.exit();
    }
}

bool userRoutineRunning()
{
    return g_runningRoutines > 0;
}

void whenNoUserRoutineRuns(std::function<void()> action)
{
    // Even when no routine runs, the action is posted to the event loop rather than run at once,
    // so it always runs after the current call returns.
    if (g_runningRoutines > 0)
        g_afterRoutines.push_back(std::move(action));
    else
        QTimer::singleShot(0, qApp, std::move(action));
}

} // namespace shell
