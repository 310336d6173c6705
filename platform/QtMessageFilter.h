#pragma once

namespace platform {

// Installs a filter in front of Qt's message handler that drops the known,
// harmless warnings of a platform without a screen (window stacking, grabs
// and size hints that mean nothing there; a missing runtime folder that Qt
// replaces by its own). Every other message goes on to the handler that was
// installed before, unchanged.
void installQtMessageFilter();

} // namespace platform
