#pragma once

#include "platform/FatalReport.h"

#include <string>
#include <string_view>

namespace platform {

// The one way an API routine rejects its arguments: the message goes to the
// transcript and to standard error, a stop box captioned "EkAPI" shows it
// when a person is there to read it, and the process ends at once with a
// non-zero status. EKEXIT is not called and nothing is saved.
//
// Standard error also gets what the programmer needs to find the mistake:
// the routine, the refused value where there is one, and the calls in the
// user program that led to it, with file and line where it was compiled
// with -g.
[[noreturn]] void fatalApiError(std::string_view message, const RefusedCall& call = {});

// "pulldown 11", "minimum 1.5": a refused value with its name.
std::string namedValue(std::string_view name, int value);
std::string namedValue(std::string_view name, float value);
// "file \"DATA.TXT\""
std::string namedValue(std::string_view name, const char* text);

} // namespace platform
