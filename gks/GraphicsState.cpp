/*
 * Owns the kernel's single graphics state, made on first use. A restart replaces it with a fresh
 * state and carries the registered workstation over.
 */
#include "gks/GraphicsState.h"

#include <memory>

namespace gks {

namespace {

std::unique_ptr<GraphicsState>& instance()
{
    static std::unique_ptr<GraphicsState> state = std::make_unique<GraphicsState>();
    return state;
}

} // namespace

GraphicsState& State()
{
    return *instance();
}

void RestartGraphicsState()
{
    Workstation* workstation = State().workstation;
    instance() = std::make_unique<GraphicsState>();
    State().workstation = workstation;
}

} // namespace gks
