#include "cursor/ShellCalls.h"

#include "cursor/CursorModes.h"
#include "gks/CursorHook.h"

namespace cursor {

namespace {
ShellCalls g_shell;
}

void InstallCursorFramework(const ShellCalls& calls)
{
    g_shell = calls;
    gks::SetCursorInputEnder([] { SetCursorMode(0, nullptr, 0, 1); });
}

void CallUserCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value)
{
    if (g_shell.callCursor)
        g_shell.callCursor(kind, n, xs, ys, radius, value);
}

void ClearBusyFlag()
{
    if (g_shell.clearBusy)
        g_shell.clearBusy();
}

} // namespace cursor
