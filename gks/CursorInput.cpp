#include "gks/CursorHook.h"

namespace gks {

namespace {
CursorInputEnder g_ender = nullptr;
}

void SetCursorInputEnder(CursorInputEnder ender)
{
    g_ender = ender;
}

void EndCursorInput()
{
    if (g_ender)
        g_ender();
}

} // namespace gks
