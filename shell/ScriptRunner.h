#pragma once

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
class ScriptRunner : public QObject {
    Q_OBJECT
public:
    ScriptRunner(CEkAPIApp& app, QList<ScriptLine> lines);
    ~ScriptRunner() override;

    void start();
    bool failed() const { return m_failed; }

private:
    void step();
    bool readyForNextLine() const;
    void finish();
    // Carries out one line; returns why it could not, or an empty text.
    QString execute(const ScriptLine& line);

    QString menuCommand(const QList<ScriptWord>& args);
    QString fileCommand(const QList<ScriptWord>& args);
    QString mouseCommand(const QString& verb, const QList<ScriptWord>& args);
    QString dragCommand(const QList<ScriptWord>& args);
    QString answerCommand(const QList<ScriptWord>& args, int lineNumber);
    QString resizeCommand(const QList<ScriptWord>& args);
    QString dumpCommand(const QList<ScriptWord>& args);
    QString snapshotCommand(const QList<ScriptWord>& args);
    QString waitCommand(const QList<ScriptWord>& args);

    void sendMouse(int type, int x, int y);
    void fail(int lineNumber, const QString& why);

    CEkAPIApp& m_app;
    QList<ScriptLine> m_lines;
    int m_next = 0;
    int m_running = 0; // commands on the stack, more than one while nested
    bool m_buttonDown = false;
    bool m_finished = false;
    bool m_failed = false;
    int m_finishWaits = 0;
    int m_resumeAfterMs = 0; // set by `wait`: the pause before the next line
    QTimer m_timer;
};

} // namespace shell
