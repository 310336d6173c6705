#pragma once

// Running without a person: the run mode and its end-of-run rule, beside the
// transcript, the script's answers, the script driver and screen detection.

#include <QString>

namespace platform {

// Who answers the boxes and dialogs of this run: a script (--script), nobody
// (unattended: -p, or no screen and no script), or a person (interactive).
class RunMode {
public:
    static RunMode& instance();

    // Scripted: a script drives the run, so dialogs take their answers from
    // the queue instead of waiting for a person.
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

private:
    bool m_scripted = false;
    bool m_unattended = false;
    bool m_reportedUnattended = false;
    bool m_scriptOver = false;
};

} // namespace platform
