/*
 * Keeps the single cursor state behind State(), made on first use. RestartCursorState replaces it,
 * destroying any cursors and band canvas the old state owned.
 */
#include "cursor/CursorState.h"

#include "cursor/gksBoxCursor.h"
#include "cursor/gksCircleCursor.h"
#include "cursor/gksCursor.h"
#include "cursor/gksDigitiseCursor.h"
#include "cursor/gksFixedBoxCursor.h"
#include "cursor/gksLineCursor.h"

namespace cursor {

namespace {
std::unique_ptr<CursorState> g_state;
}

CursorState::CursorState() = default;
CursorState::~CursorState() = default;

CursorState& State()
{
    if (!g_state)
        g_state = std::make_unique<CursorState>();
    return *g_state;
}

void RestartCursorState()
{
    g_state = std::make_unique<CursorState>();
}

} // namespace cursor
