#pragma once

#include "platform/automation/ScriptDriver.h"

#include <QString>

#include <cstdio>
#include <deque>
#include <optional>

namespace platform {

// One answer that a script queued for the next modal dialog or popup menu.
struct ScriptAnswer {
    enum class Kind { Button, Cancel, Text, Select, File, Colour, Popup, PopupNone };

    Kind kind = Kind::Cancel;
    QString text;   // button name, replacement text or file path
    int number = 0; // list line (1-based) or popup item
    int red = 0, green = 0, blue = 0;
    int line = 0;   // the script line that queued it
};

// The automation's shared state: the transcript that every subsystem reports
// to, and the queue of answers that stand in for a person at modal dialogs.
// Without --script or --transcript nothing is recorded and no answer is queued.
class Automation {
public:
    static Automation& instance();

    // Transcript. An empty path or "-" writes to standard output. A line
    // that cannot be written is reported once on standard error, and the run
    // must then end with a failing status.
    bool openTranscript(const QString& path);
    bool recording() const { return m_transcript != nullptr; }
    void record(const QString& line);
    void flush();
    bool transcriptFailed() const { return m_transcriptFailed; }

    // Every text of a transcript line goes through here: in double quotes,
    // a double quote inside it doubled, and kept on its one line (a line
    // break or other control character shows as its visible picture).
    static QString quoted(const QString& text);
    // The ANSWER of a dialog line for a dialog closed without an answer.
    static QString cancelAnswer();
    // A chosen text in quotes, or the cancelled answer when there is none.
    static QString quotedOrCancel(const std::optional<QString>& chosen);

    // True on a platform that shows nothing to a person (offscreen, minimal):
    // a box there would wait for ever.
    static bool platformHasNoScreen();

    // Notes how a modal dialog ended: dialog "CAPTION" "PROMPT" -> ANSWER.
    void recordDialog(const QString& caption, const QString& prompt, const QString& answer);

    // Scripted: a script drives the run, so dialogs take their answers from the
    // queue instead of waiting for a person.
    void setScripted(bool scripted) { m_scripted = scripted; }
    bool scripted() const { return m_scripted; }

    // Unattended: nobody will answer a box, and no script answers in their
    // place. That is a print from the command line, or a run without a
    // script on a platform with no screen (offscreen, minimal).
    void setUnattended(bool unattended) { m_unattended = unattended; }
    bool unattended() const;
    // What a box would have told the person goes to standard error; the run
    // must then end with a failing status.
    void reportUnattended(const QString& text);
    bool reportedUnattended() const { return m_reportedUnattended; }

    void queueAnswer(const ScriptAnswer& answer) { m_answers.push_back(answer); }
    void queueAnswerFirst(const ScriptAnswer& answer) { m_answers.push_front(answer); }
    std::optional<ScriptAnswer> takeAnswer();
    // The answer that the next dialog would take, left where it is.
    std::optional<ScriptAnswer> nextAnswer() const;
    void clearAnswers() { m_answers.clear(); }

    // The script runner that drives the run (not owned; null: none).
    void setScriptDriver(ScriptDriver* driver) { m_scriptDriver = driver; }

    // A script line that turns out wrong only when its answer is used (an
    // answer naming a button the box lacks). The script runner ends the run
    // for it as for its own errors, once the line is done.
    void reportScriptError(int line, const QString& why);

    // Set once the script has given its last line: from then on nobody
    // answers in a person's place.
    void setScriptOver(bool over) { m_scriptOver = over; }
    // Nobody is there to give the user program the input it waits for: an
    // unattended run, or a scripted one whose script is over.
    bool nobodyCanAnswer() const;
    // Ends the run at once, before control returns to a user program that
    // waits for an answer nobody can give (a locator, a box without Cancel)
    // or that the script gave wrongly (Cancel for such a box): it must not
    // go on with an answer that it could never get. The reason goes to
    // standard error and, in a scripted run, to the transcript as the
    // script's error at `line` (0: the line that runs, or the last one).
    // Status 2 in a scripted run, 1 otherwise; EKEXIT is not called.
    [[noreturn]] void endRunForWantOfAnswer(int line, const QString& why);

    // The script runner goes on from the event loop when something it may
    // wait for has happened (a private loop began to wait for input, a
    // dialog or a user routine returned); nothing polls.
    void wakeScript();

private:
    void checkTranscript();

    FILE* m_transcript = nullptr;
    QString m_transcriptName;
    bool m_ownsTranscript = false;
    bool m_transcriptFailed = false;
    bool m_scripted = false;
    bool m_unattended = false;
    bool m_reportedUnattended = false;
    bool m_scriptOver = false;
    std::deque<ScriptAnswer> m_answers;
    ScriptDriver* m_scriptDriver = nullptr;
};

} // namespace platform
