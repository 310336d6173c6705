/*
 * Holds the one registered cursor framework, so that closing the graphics system can end its
 * cursor input.
 */
#include "gks/CursorInput.h"

namespace gks {

namespace {
CursorInput* g_cursorInput = nullptr;
}

void SetCursorInput(CursorInput* input)
{
    g_cursorInput = input;
}

void EndCursorInput()
{
    if (g_cursorInput)
        g_cursorInput->endCursorInput();
}

} // namespace gks
