#pragma once

#include "platform/diagnostics/FatalReport.h"

#include <exception>
#include <string>
#include <string_view>

namespace binding {

// The one way an API routine rejects its arguments: the message goes to the
// transcript and to standard error, a stop box captioned "EkAPI" shows it
// when a person is there to read it, and the process ends at once with a
// non-zero status. EKEXIT is not called and nothing is saved.
//
// Standard error also gets what the programmer needs to find the mistake:
// the routine, the refused value where there is one, and the calls in the
// user program that led to it, with file and line where it was compiled
// with -g.
[[noreturn]] void fatalApiError(std::string_view message, const platform::RefusedCall& call = {});

// Called on a worker thread (a band of a drawing pass), fatalApiError can
// neither show its box nor end the program there, while other threads still
// draw: it throws this instead, and the thread that started the work ends the
// program with it once the work is joined (endWithDeferredFatal).
struct DeferredFatal {
    std::string message;
};

// Rethrows `failure` on this thread, ending the program with a DeferredFatal
// as fatalApiError does; other exceptions (std::bad_alloc) go on to the caller.
[[noreturn]] void endWithDeferredFatal(std::exception_ptr failure);

// "pulldown 11", "minimum 1.5": a refused value with its name.
std::string namedValue(std::string_view name, int value);
std::string namedValue(std::string_view name, float value);
// "file \"DATA.TXT\""
std::string namedValue(std::string_view name, const char* text);

} // namespace binding
