#pragma once

namespace platform {

// True on a platform that shows nothing to a person (offscreen, minimal):
// a box there would wait for ever.
bool platformHasNoScreen();

} // namespace platform
