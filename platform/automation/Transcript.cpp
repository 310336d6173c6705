/*
 * Writes the run's transcript to a file or to standard output, one line per record call, and
 * flushes each line. The first write error is logged once and stays readable through failed().
 * quoted and the dialog helpers build the text of the lines.
 */
#include "platform/automation/Transcript.h"

#include "platform/diagnostics/Logging.h"
#include "platform/text/VisibleText.h"

#include <cerrno>
#include <cstring>

namespace platform {

Transcript& Transcript::instance()
{
    static Transcript transcript;
    return transcript;
}

bool Transcript::open(const QString& path)
{
    // Reopening closes only a file this object opened, never standard output.
    if (m_ownsFile && m_file)
        std::fclose(m_file);
    m_ownsFile = false;
    m_failed = false;
    if (path.isEmpty() || path == QLatin1String("-")) {
        m_file = stdout;
        m_name = QStringLiteral("on standard output");
        return true;
    }
    m_name = path;
    m_file = std::fopen(path.toLocal8Bit().constData(), "w");
    // If fopen fails the stream stays null, so record and flush then do nothing.
    m_ownsFile = m_file != nullptr;
    return m_file != nullptr;
}

void Transcript::record(const QString& line)
{
    if (!m_file)
        return;
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_file);
    // The newline is written apart from the UTF-8 text, which ends every record with exactly one
    // line break.
    std::fputc('\n', m_file);
    // A fatal error ends the process without unwinding, so every line must
    // already be on its way out when the next one is written.
    std::fflush(m_file);
    checkWritten();
}

void Transcript::flush()
{
    if (!m_file)
        return;
    std::fflush(m_file);
    checkWritten();
}

void Transcript::checkWritten()
{
    // The stream's error flag stays set, so m_failed keeps the warning to a single one.
    if (m_failed || !std::ferror(m_file))
        return;
    m_failed = true;
    qCWarning(lcRun, "cannot write the transcript %s: %s", qUtf8Printable(shownText(m_name)), std::strerror(errno));
}

QString Transcript::quoted(const QString& text)
{
    QString escaped = visibleText(text);
    // Doubling rather than backslash escaping: for example, say "hi" becomes "say ""hi""".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Transcript::cancelAnswer()
{
    return QStringLiteral("cancel");
}

QString Transcript::quotedOrCancel(const std::optional<QString>& chosen)
{
    return chosen ? quoted(*chosen) : cancelAnswer();
}

void Transcript::recordDialog(const QString& caption, const QString& prompt, const QString& answer)
{
    // The answer is not quoted here; callers pass quoted(...) or cancelAnswer(), as in dialog
    // "Open" "File?" -> cancel.
    record(QStringLiteral("dialog %1 %2 -> %3").arg(quoted(caption), quoted(prompt), answer));
}

} // namespace platform
