#pragma once

#include "platform/automation/ScriptDriver.h"
#include "shell/ScriptLine.h"

#include <QObject>
#include <QTimer>

namespace shell {

class CEkAPIApp;

// Carries out a script from the event loop, one line at a time: each line
// runs to completion before the next starts, whatever it does inside. The one
// exception is a line whose user routine waits for input in a private loop (a
// locator): that loop is fed the lines after it. While a modal dialog or popup
// is up the script holds still and the dialog takes its queued answers. At
// the end the program exits through File Exit.
//
// Nothing polls: the runner takes its next line when something it may have
// waited for has happened (a line finished, the first paint, a private loop
// began to wait, a dialog or a user routine returned), through
// platform::wakeScript(); only `wait MS` sets a timer.
class ScriptRunner : public QObject, public platform::ScriptDriver {
    Q_OBJECT
public:
    ScriptRunner(CEkAPIApp& app, QList<ScriptLine> lines);
    ~ScriptRunner() override;

    // platform::ScriptDriver
    void wake() override;
    void scriptError(int lineNumber, const QString& why) override;

    // Takes the first line as soon as the program is ready for it; may be
    // called before the main window exists.
    void start();
    bool failed() const { return m_failed; }
    // After EKEXIT: an answer that no dialog took means the script did not
    // go as its author thought. Reported as an error of its line.
    void reportUnusedAnswers();

private:
    void step();
    bool readyForNextLine() const;
    void finish();
    // Carries out one line; returns why it could not, or an empty text.
    QString execute(const ScriptLine& line);

    // The verbs of the script, one member each; `args` are the line's words
    // after the verb. The verb table (api/script_verbs.toml) names them.
    QString menuCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString fileCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString mouseCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString dragCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString answerCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString resizeCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString dumpCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString snapshotCommand(const QList<ScriptWord>& args, const ScriptLine& line);
    QString waitCommand(const QList<ScriptWord>& args, const ScriptLine& line);

    struct Verb {
        QLatin1StringView name;
        QString (ScriptRunner::*run)(const QList<ScriptWord>& args, const ScriptLine& line);
        // False for a menu pick or a File command: while a locator waits for
        // the mouse it does nothing, as it would for a person.
        bool runsWhileLocating;
    };
    // The row of the verb table for `name`, or null.
    static const Verb* verbNamed(const QString& name);

    void sendMouse(int type, int x, int y);
    void fail(int lineNumber, const QString& why);
    int lastLineNumber() const;

    CEkAPIApp& m_app;
    QList<ScriptLine> m_lines;
    int m_next = 0;
    int m_running = 0;     // commands on the stack, more than one while nested
    int m_currentLine = 0; // the line that runs, or the last one that ran
    bool m_buttonDown = false;
    bool m_finished = false;
    bool m_failed = false;
    int m_pauseMs = 0; // set by `wait`: the pause before the next line
    QTimer m_stepSoon; // a step posted to the event loop
    QTimer m_pause;    // the pause a `wait` line asked for
};

} // namespace shell
