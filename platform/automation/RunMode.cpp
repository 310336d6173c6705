/*
 * Decides who answers the run's boxes from its flags and from the platform, and ends the run when
 * nobody can. The scripted flag overrides both the unattended flag and the test for a screenless
 * platform.
 */
#include "platform/automation/RunMode.h"

#include "platform/automation/ScreenDetection.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"
#include "platform/diagnostics/ExitStatus.h"
#include "platform/diagnostics/Logging.h"
#include "platform/text/VisibleText.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

RunMode& RunMode::instance()
{
    static RunMode mode;
    return mode;
}

bool RunMode::unattended() const
{
    if (m_scripted)
        return false;
    return m_unattended || platformHasNoScreen();
}

void RunMode::reportUnattended(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line = shownText(line);
    qCWarning(lcUnattended, "%s", qUtf8Printable(line));
    m_reportedUnattended = true;
}

bool RunMode::nobodyCanAnswer() const
{
    return unattended() || (m_scripted && m_scriptOver);
}

void RunMode::endRunForWantOfAnswer(int line, const QString& why)
{
    if (m_scripted)
        reportScriptError(line, why);
    // _Exit flushes no stdio buffers, so the transcript and standard output are flushed by hand
    // just before it.
    Transcript::instance().flush();
    qCWarning(lcUnattended, "%s", qUtf8Printable(visibleText(why)));
    std::fflush(stdout);
    std::_Exit(m_scripted ? kExitScriptFailed : kExitFailure);
}

} // namespace platform
