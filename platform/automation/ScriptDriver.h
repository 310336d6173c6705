#pragma once

#include <QString>

namespace platform {

// What the automation needs of the script runner above it. The runner
// registers itself with setScriptDriver for as long as it runs; without one,
// nothing drives the run and there is no one to tell.
class ScriptDriver {
public:
    virtual ~ScriptDriver() = default;

    // Something the runner may have waited for has happened (a private loop
    // began to wait for input, a dialog or a user routine returned): it goes
    // on from the event loop. Nothing polls.
    virtual void wake() = 0;

    // A script line turned out wrong only when its answer was used (an
    // answer naming a button the box lacks): the runner ends the run for it
    // as for its own errors, once the line is done. Line 0 is the line that
    // runs.
    virtual void scriptError(int line, const QString& why) = 0;
};

// The script runner that drives the run (not owned; null: none).
void setScriptDriver(ScriptDriver* driver);

// The script runner goes on from the event loop when something it may wait
// for has happened (a private loop began to wait for input, a dialog or a
// user routine returned); nothing polls.
void wakeScript();

// A script line that turns out wrong only when its answer is used (an answer
// naming a button the box lacks). The script runner ends the run for it as
// for its own errors, once the line is done.
void reportScriptError(int line, const QString& why);

} // namespace platform
