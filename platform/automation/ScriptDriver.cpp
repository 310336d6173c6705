/*
 * Keeps the one registered script runner in a file-level pointer. Waking it or reporting an error
 * does nothing while none is registered.
 */
#include "platform/automation/ScriptDriver.h"

namespace platform {

namespace {

ScriptDriver* g_driver = nullptr;

} // namespace

void setScriptDriver(ScriptDriver* driver)
{
    g_driver = driver;
}

void wakeScript()
{
    if (g_driver)
        g_driver->wake();
}

void reportScriptError(int line, const QString& why)
{
    if (g_driver)
        g_driver->scriptError(line, why);
}

} // namespace platform
