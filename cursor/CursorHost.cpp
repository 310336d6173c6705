/*
 * Forwards the two host routines to the shell's installed host, doing nothing while none is
 * installed. It also gives the graphics kernel a mode switch that ends cursor input by switching
 * to mode 0.
 */
#include "cursor/CursorHost.h"

#include "cursor/CursorModes.h"
#include "gks/CursorInput.h"

namespace cursor {

namespace {

CursorHost* g_host = nullptr;

// The cursor framework as the graphics kernel sees it.
class ModeSwitch final : public gks::CursorInput {
public:
    void endCursorInput() override { SetCursorMode(NoCursor, nullptr, 0, 1); }
};

ModeSwitch g_modeSwitch;

} // namespace

void InstallCursorFramework(CursorHost* host)
{
    g_host = host;
    gks::SetCursorInput(&g_modeSwitch);
}

void CallUserCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value)
{
    if (g_host)
        g_host->callCursorRoutine(kind, n, xs, ys, radius, value);
}

void ClearBusyFlag()
{
    if (g_host)
        g_host->clearBusyFlag();
}

} // namespace cursor
