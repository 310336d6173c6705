#include "platform/ui/InputWait.h"

#include "platform/automation/ScriptDriver.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The open waits, innermost last.
std::vector<const InputWait*>& openWaits()
{
    static std::vector<const InputWait*> waits;
    return waits;
}

} // namespace

InputWait::InputWait(std::function<bool()> stillWaiting)
    : m_stillWaiting(std::move(stillWaiting))
{
    openWaits().push_back(this);
    // A scripted run has the lines this wait is for.
    platform::wakeScript();
}

InputWait::~InputWait()
{
    auto& waits = openWaits();
    waits.erase(std::remove(waits.begin(), waits.end(), this), waits.end());
}

int InputWait::waitingCount()
{
    const auto& waits = openWaits();
    return int(std::count_if(waits.begin(), waits.end(), [](const InputWait* wait) { return wait->m_stillWaiting(); }));
}

} // namespace platform
