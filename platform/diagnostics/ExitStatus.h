#pragma once

// The statuses a run of EkAPI ends with. Scripts, the tests and whoever
// starts a user program tell by them how the run went, so each has one
// meaning wherever the run ends: through the event loop, the script runner
// or at once (a fatal API error, a run nobody can answer).
namespace platform {

constexpr int kExitSuccess = 0;
// A problem reported on standard error: a print that failed, a run that
// nobody could answer, a transcript that could not be written.
constexpr int kExitFailure = 1;
// A script line that could not be carried out.
constexpr int kExitScriptFailed = 2;
// The user program misused the API.
constexpr int kExitFatalApiError = 3;

} // namespace platform
