#pragma once

namespace platform {

// Installs a filter in front of Qt's message handler that decides what
// reaches standard error. EkAPI's reports (warnings and errors of its
// categories, platform/diagnostics/Logging.h) are written there as "EkAPI: TEXT". The
// known, harmless warnings of a platform without a screen (window stacking,
// grabs and size hints that mean nothing there; a missing runtime folder that
// Qt replaces by its own) are dropped. Every other message, the API trace
// among them, goes on to the handler that was installed before. Whatever
// reaches standard error is one line of visible characters
// (platform/VisibleText): a name that holds a line break or an escape
// sequence can neither forge a line nor reach the terminal as a command.
void installQtMessageFilter();

} // namespace platform
