// platform/diagnostics/: what goes to standard error. Logging categories, the Qt
// message filter, the call stack, the fatal report and the exit statuses.

#pragma once

#include <QLoggingCategory>

// EkAPI's logging categories (QT_LOGGING_RULES turns each on or off).
//
// Warnings and errors are reports for the person running the program: they
// reach standard error as "EkAPI: TEXT", the words users and scripts have
// always read there (platform/QtMessageFilter). Debug messages are traces
// for the programmer, off unless asked for, written the Qt way
// ("CATEGORY: TEXT", or as QT_MESSAGE_PATTERN says).
namespace platform {

// ekapi.fatal: a fatal API error, its routine, value and the calls that led there.
Q_DECLARE_LOGGING_CATEGORY(lcFatal)
// ekapi.run: the command line, the script and transcript files, printing with -p.
Q_DECLARE_LOGGING_CATEGORY(lcRun)
// ekapi.unattended: what a box would have told a person who is not there, and
// a run that ends because nobody can give the program its answer.
Q_DECLARE_LOGGING_CATEGORY(lcUnattended)
// ekapi.api: every call between the user program and EkAPI, with its
// arguments and what came back (platform/ApiTrace). Off by default.
Q_DECLARE_LOGGING_CATEGORY(lcApi)

} // namespace platform
