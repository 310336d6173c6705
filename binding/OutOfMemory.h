#pragma once

#include "platform/diagnostics/FatalReport.h"

#include <string_view>

// Running out of memory is a fatal error like a refused call: a message on
// standard error and in the transcript, status 3, no core and no EKEXIT,
// instead of an uncaught std::bad_alloc that aborts the run without a word.
// The export layer catches it around every routine, the screen pass and the
// writing of files around their work; anything that still escapes ends the
// same way when it reaches std::terminate.
namespace binding {

// Sets address space aside for the report: the call stack and its names
// need memory, and the failed request may have left none.
void keepMemoryForReports();

// Frees what keepMemoryForReports set aside and ends the program as
// fatalApiError does.
[[noreturn]] void fatalOutOfMemory(std::string_view message, const platform::RefusedCall& call = {});

// A std::bad_alloc that no one caught ends the program with `message`
// instead of aborting it. Other exceptions keep the handler that was there.
void endUncaughtOutOfMemoryWith(const char* message);

} // namespace binding
