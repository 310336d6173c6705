#pragma once

#include <QString>

#include <cstdio>
#include <optional>

namespace platform {

// The transcript that every subsystem reports to, one line per event.
// Without --script or --transcript nothing is recorded.
class Transcript {
public:
    static Transcript& instance();

    // An empty path or "-" writes to standard output. A line that cannot be
    // written is reported once on standard error, and the run must then end
    // with a failing status.
    bool open(const QString& path);
    bool recording() const { return m_file != nullptr; }
    void record(const QString& line);
    void flush();
    bool failed() const { return m_failed; }

    // Every text of a transcript line goes through here: in double quotes,
    // a double quote inside it doubled, and kept on its one line (a line
    // break or other control character shows as its visible picture).
    static QString quoted(const QString& text);
    // The ANSWER of a dialog line for a dialog closed without an answer.
    static QString cancelAnswer();
    // A chosen text in quotes, or the cancelled answer when there is none.
    static QString quotedOrCancel(const std::optional<QString>& chosen);

    // Notes how a modal dialog ended: dialog "CAPTION" "PROMPT" -> ANSWER.
    void recordDialog(const QString& caption, const QString& prompt, const QString& answer);

private:
    void checkWritten();

    FILE* m_file = nullptr;
    QString m_name;
    bool m_ownsFile = false;
    bool m_failed = false;
};

} // namespace platform
