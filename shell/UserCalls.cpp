#include "shell/UserCalls.h"

#include "platform/Automation.h"

namespace shell {

namespace {

UserProgram g_program;
int g_runningRoutines = 0;

// Counts the routine as running for as long as it is on the stack.
struct RunningRoutine {
    RunningRoutine() { ++g_runningRoutines; }
    ~RunningRoutine() { --g_runningRoutines; }
};

void note(const QString& line)
{
    platform::Automation::instance().record(QStringLiteral("call ") + line);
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
        g_program.iniStp();
    }
}

void callNewDoc()
{
    note(QStringLiteral("EKNEWDOC"));
    if (g_program.newDoc) {
        RunningRoutine running;
        g_program.newDoc();
    }
}

void callMenu(int pulldown, int item, int value)
{
    note(QStringLiteral("EKMENU %1 %2 %3").arg(pulldown).arg(item).arg(value));
    // Fresh copies: whatever the routine writes into them is discarded.
    if (g_program.menu) {
        RunningRoutine running;
        g_program.menu(&pulldown, &item, &value);
    }
}

void callCursor(int* kind, int n, float* xs, float* ys, float* radius, int* value)
{
    note(QStringLiteral("EKCURSOR %1 %2 %3").arg(*kind).arg(n).arg(*value));
    if (g_program.cursor) {
        RunningRoutine running;
        g_program.cursor(kind, &n, xs, ys, radius, value);
    }
}

void callSerial(int* storing)
{
    note(QStringLiteral("EKSERIAL %1").arg(*storing));
    if (g_program.serial) {
        RunningRoutine running;
        g_program.serial(storing);
    }
}

void callExit()
{
    note(QStringLiteral("EKEXIT"));
    if (g_program.exit) {
        RunningRoutine running;
        g_program.exit();
    }
}

bool userRoutineRunning()
{
    return g_runningRoutines > 0;
}

} // namespace shell
