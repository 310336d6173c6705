#pragma once

#include <functional>

namespace platform {

// A private loop that waits for the user's input (a locator waiting for the
// mouse) holds an InputWait for as long as it runs. A scripted run feeds such
// a loop the lines it waits for; anything else that turns the event loop
// inside a script line (a paint, a snapshot, a dialog unwinding) must not
// start the next line. The wait counts only while `stillWaiting` says so, so
// that a loop whose input has arrived takes no further lines while it
// unwinds.
class InputWait {
public:
    explicit InputWait(std::function<bool()> stillWaiting);
    ~InputWait();

    InputWait(const InputWait&) = delete;
    InputWait& operator=(const InputWait&) = delete;

    // How many private loops are waiting for input right now.
    static int waitingCount();

private:
    std::function<bool()> m_stillWaiting;
};

} // namespace platform
