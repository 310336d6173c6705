#pragma once

#include <string_view>

namespace platform {

// The one way an API routine rejects its arguments: the message goes to the
// transcript and to standard error, a stop box captioned "EkAPI" shows it
// when a person is there to read it, and the process ends at once with a
// non-zero status. EKEXIT is not called and nothing is saved.
[[noreturn]] void fatalApiError(std::string_view message);

} // namespace platform
