#include "binding/UserCalls.h"

#include "api/ekapi_trace.h"
#include "binding/ApiTrace.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace binding {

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
        if (--g_runningRoutines > 0)
            return;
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

// One call for each entry routine of the API table, made of the pieces above.
#include "api/ekapi_entry_calls.inc"

bool userRoutineRunning()
{
    return g_runningRoutines > 0;
}

void whenNoUserRoutineRuns(std::function<void()> action)
{
    if (g_runningRoutines > 0)
        g_afterRoutines.push_back(std::move(action));
    else
        QTimer::singleShot(0, qApp, std::move(action));
}

} // namespace binding
