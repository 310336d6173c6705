/*
 * Holds the run's automation state in one instance: the transcript stream and its failure flag,
 * the run-mode flags, the queue of answers and the script driver. Each transcript line goes
 * through record, which flushes it and checks the stream, and quoted forms every text inside a
 * line. unattended and nobodyCanAnswer decide whether a dialog may wait; endRunForWantOfAnswer
 * stops the process after flushing what it can.
 */
#include "platform/automation/Automation.h"

#include "platform/diagnostics/ExitStatus.h"
#include "platform/diagnostics/Logging.h"
#include "platform/text/VisibleText.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

Automation& Automation::instance()
{
    static Automation automation;
    return automation;
}

bool Automation::openTranscript(const QString& path)
{
    // Only a file this instance opened is closed; standard output never is.
    if (m_ownsTranscript && m_transcript)
        std::fclose(m_transcript);
    m_ownsTranscript = false;
    m_transcriptFailed = false;
    if (path.isEmpty() || path == QLatin1String("-")) {
        m_transcript = stdout;
        // The name follows "the transcript" in the write-failure warning.
        m_transcriptName = QStringLiteral("on standard output");
        return true;
    }
    m_transcriptName = path;
    m_transcript = std::fopen(path.toLocal8Bit().constData(), "w");
    // On a failed fopen the stream stays null, so recording() is false and record does nothing.
    m_ownsTranscript = m_transcript != nullptr;
    return m_transcript != nullptr;
}

void Automation::record(const QString& line)
{
    if (!m_transcript)
        return;
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_transcript);
    std::fputc('\n', m_transcript);
    // A fatal error ends the process without unwinding, so every line must
    // already be on its way out when the next one is written.
    std::fflush(m_transcript);
    checkTranscript();
}

void Automation::flush()
{
    if (!m_transcript)
        return;
    std::fflush(m_transcript);
    checkTranscript();
}

void Automation::checkTranscript()
{
    // Only the first error is reported. The stream's error flag stays set, so without
    // m_transcriptFailed every later line would warn again.
    if (m_transcriptFailed || !std::ferror(m_transcript))
        return;
    m_transcriptFailed = true;
    qCWarning(lcRun, "cannot write the transcript %s: %s", qUtf8Printable(shownText(m_transcriptName)),
              std::strerror(errno));
}

void Automation::reportUnattended(const QString& text)
{
    QString line = text;
    // Line breaks become spaces first, so the warning stays on one line.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line = shownText(line);
    qCWarning(lcUnattended, "%s", qUtf8Printable(line));
    m_reportedUnattended = true;
}

bool Automation::unattended() const
{
    // A script takes precedence: a scripted run is never unattended, even without a screen.
    if (m_scripted)
        return false;
    return m_unattended || platformHasNoScreen();
}

bool Automation::platformHasNoScreen()
{
    const QString platformName = QGuiApplication::platformName();
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

QString Automation::quoted(const QString& text)
{
    QString escaped = visibleText(text);
    // For example, a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Automation::cancelAnswer()
{
    return QStringLiteral("cancel");
}

QString Automation::quotedOrCancel(const std::optional<QString>& chosen)
{
    return chosen ? quoted(*chosen) : cancelAnswer();
}

void Automation::recordDialog(const QString& caption, const QString& prompt, const QString& answer)
{
    // For example: dialog "Save" "File name?" -> cancel.
    record(QStringLiteral("dialog %1 %2 -> %3").arg(quoted(caption), quoted(prompt), answer));
}

void Automation::reportScriptError(int line, const QString& why)
{
    if (m_scriptDriver)
        m_scriptDriver->scriptError(line, why);
}

bool Automation::nobodyCanAnswer() const
{
    return unattended() || (m_scripted && m_scriptOver);
}

void Automation::endRunForWantOfAnswer(int line, const QString& why)
{
    if (m_scripted)
        reportScriptError(line, why);
    flush();
    qCWarning(lcUnattended, "%s", qUtf8Printable(visibleText(why)));
    // _Exit runs no atexit handlers and flushes no stdio buffers, so the transcript and standard
    // output are flushed by hand first.
    std::fflush(stdout);
    std::_Exit(m_scripted ? kExitScriptFailed : kExitFailure);
}

void Automation::wakeScript()
{
    if (m_scriptDriver)
        m_scriptDriver->wake();
}

std::optional<ScriptAnswer> Automation::nextAnswer() const
{
    if (m_answers.empty())
        return std::nullopt;
    return m_answers.front();
}

std::optional<ScriptAnswer> Automation::takeAnswer()
{
    if (m_answers.empty())
        return std::nullopt;
    ScriptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace platform
