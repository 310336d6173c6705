/*
 * Runs a parsed script one line at a time against the running application. The first word of each
 * line selects a verb from a table built from a macro list. The verb's member reads the remaining
 * words and returns an empty text, or the reason it failed, which ends the script. Two single-shot
 * timers drive step: one fires as soon as the event loop is free, the other after a requested
 * wait. readyForNextLine holds a line back while the window is hidden, a dialog or popup is up, a
 * line still runs, or a popup pick is on its way. When the lines run out, the runner issues the
 * exit command.
 */
#include "shell/ScriptRunner.h"

#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputWait.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalRun.h"
#include "shell/CommandIds.h"
#include "shell/EkAPIApp.h"
#include "shell/EkAPIView.h"
#include "shell/MainFrm.h"
#include "shell/MenuTables.h"
#include "shell/PictureFiles.h"

#include "api/script_verbs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

#include <algorithm>

namespace shell {

namespace {

using platform::AnswerQueue;
using platform::RunMode;
using platform::ScriptAnswer;
using platform::Transcript;

// A quoted word never counts as a number, so "12" in quotes is refused although its text parses;
// value is written either way.
bool toInt(const ScriptWord& word, int& value)
{
    bool ok = false;
    value = word.text.toInt(&ok);
    return ok && !word.quoted;
}

// Reads count words starting at from; fails when there are too few words or when any word is not
// an unquoted integer. Values read before the failing word stay filled.
bool toInts(const QList<ScriptWord>& words, int from, int count, int* values)
{
    if (words.size() < from + count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!toInt(words[from + i], values[i]))
            return false;
    return true;
}

// Menu labels are compared without mnemonic markers, so a script's File matches the bar's "&File".
QString withoutAmpersands(QString label)
{
    return label.remove(QLatin1Char('&'));
}

// %1 is the verb whose arguments were wrong.
const QString kUsage = QStringLiteral("wrong arguments for \"%1\"");

} // namespace

ScriptRunner::ScriptRunner(CEkAPIApp& app, QList<ScriptLine> lines)
    : m_app(app)
    , m_lines(std::move(lines))
{
    // Both timers are single-shot and both lead to step; the runner is the platform's script
    // driver until it is destroyed.
    m_stepSoon.setSingleShot(true);
    m_pause.setSingleShot(true);
    connect(&m_stepSoon, &QTimer::timeout, this, &ScriptRunner::step);
    connect(&m_pause, &QTimer::timeout, this, &ScriptRunner::step);
    platform::setScriptDriver(this);
}

ScriptRunner::~ScriptRunner()
{
    platform::setScriptDriver(nullptr);
}

void ScriptRunner::start()
{
    // Only schedules the first step; nothing runs before the event loop turns.
    wake();
}

void ScriptRunner::wake()
{
    // A pause the script asked for is kept whole.
    if (!m_finished && !m_pause.isActive())
        m_stepSoon.start(0);
}

// A dialog may find an answer wrong only when it takes it; line 0 is the
// line that runs.
void ScriptRunner::scriptError(int lineNumber, const QString& why)
{
    fail(lineNumber > 0 ? lineNumber : lastLineNumber(), why);
}

void ScriptRunner::step()
{
    // Not ready yet: whatever it waits for wakes the runner again.
    if (m_finished || !readyForNextLine())
        return;
    // Also reached after a failure, because fail moves m_next past the end; a failed script
    // therefore finishes the same way as a completed one.
    if (m_next >= m_lines.size()) {
        finish();
        return;
    }
    // m_next advances before the line runs, so a wake that arrives while the line is still inside
    // execute moves on to the following line.
    const ScriptLine& line = m_lines[m_next++];
    m_currentLine = line.number;
    // Cleared for each line, so only a wait on this line pauses the script.
    m_pauseMs = 0;
    // m_running counts lines inside execute. It reaches 2 when a line, for example a menu pick
    // that starts a locator, waits for input in a private loop and the next line runs inside that
    // loop.
    ++m_running;
    const QString problem = execute(line);
    --m_running;
    // After a failure, the wake below leads to finish, because no lines remain.
    if (!problem.isEmpty())
        fail(line.number, problem);
    // While the pause timer runs, wake does not start the other timer, so the whole wait passes
    // before the next line.
    if (m_pauseMs > 0)
        m_pause.start(m_pauseMs);
    else
        wake();
}

bool ScriptRunner::readyForNextLine() const
{
    // Closed by one of the script's commands, or not built yet.
    if (!m_app.frame() || !m_app.frame()->isVisible())
        return false;
    // The program is ready for its first command once EKINISTP has begun;
    // before, only a locator that waits (one of EKNEWDOC's, which showed
    // the window) takes lines.
    const CEkAPIView* view = m_app.view();
    if (!view->firstPaintDone() || (!view->iniStpBegun() && platform::InputWait::waitingCount() == 0))
        return false;
    // A dialog or popup is up: it takes its answers from the queue, and the
    // script goes on when it has closed.
    if (platform::modalRunActive() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // A line still running takes the next one only while it waits for input
    // in a private loop; a line that merely turns the event loop (a snapshot,
    // a paint) finishes first.
    if (m_running > platform::InputWait::waitingCount())
        return false;
    // A popup pick still on its way belongs to the line that showed the popup.
    return !popupPickPending();
}

void ScriptRunner::finish()
{
    // Set first, so that no step runs again, even if the exit command turns the event loop.
    m_finished = true;
    RunMode::instance().setScriptOver(true);
    // A locator waits for input that no line will give any more.
    if (platform::InputWait::waitingCount() > 0)
        RunMode::instance().endRunForWantOfAnswer(
            m_lines.isEmpty() ? 0 : m_lines.constLast().number,
            QStringLiteral("the script ended while the program still waits for input"));
    // Exit goes through the same command path as the File menu's Exit item.
    m_app.onCommand(cmd::AppExit);
}

int ScriptRunner::lastLineNumber() const
{
    // Before any line has run, m_currentLine is 0, and the error is placed on the last line; with
    // no lines, it stays 0.
    if (m_currentLine > 0 || m_lines.isEmpty())
        return m_currentLine;
    return m_lines.constLast().number;
}

void ScriptRunner::reportUnusedAnswers()
{
    if (m_failed)
        return; // the script stopped at its first error, before their dialogs
    // Only the first leftover answer is reported.
    if (const std::optional<ScriptAnswer> unused = AnswerQueue::instance().next())
        fail(unused->line, QStringLiteral("no dialog took this answer"));
}

void ScriptRunner::fail(int lineNumber, const QString& why)
{
    // m_failed keeps reportUnusedAnswers quiet afterwards. The line that failed still returns
    // normally; only later lines are skipped.
    m_failed = true;
    Transcript::instance().record(QStringLiteral("error %1 %2").arg(lineNumber).arg(Transcript::quoted(why)));
    // Stop here: what follows would build on a step that did not happen.
    m_next = int(m_lines.size());
}

const ScriptRunner::Verb* ScriptRunner::verbNamed(const QString& name)
{
#define EKAPI_SCRIPT_VERB_ROW(verb, member, runsWhileLocating)                                                         \
    Verb { QLatin1StringView(verb), &ScriptRunner::member, runsWhileLocating },
    // Built once, on the first lookup. The returned pointer stays valid for the whole run.
    static const Verb verbs[] = { EKAPI_SCRIPT_VERBS(EKAPI_SCRIPT_VERB_ROW) };
#undef EKAPI_SCRIPT_VERB_ROW
    // The whole first word is compared, case-sensitively.
    for (const Verb& verb : verbs)
        if (verb.name == name)
            return &verb;
    return nullptr;
}

QString ScriptRunner::execute(const ScriptLine& line)
{
    // Every parsed line has at least one word, since parseScript drops lines without words.
    const QString name = line.words.first().text;
    const Verb* verb = verbNamed(name);
    if (!verb)
        return QStringLiteral("unknown command \"%1\"").arg(name);
    // While a locator waits, a verb not marked to run then is recorded as ignored and counts as
    // done, so the script goes on.
    if (!verb->runsWhileLocating && platform::InputWait::waitingCount() > 0) {
        Transcript::instance().record(
            QStringLiteral("ignored %1 %2").arg(line.number).arg(Transcript::quoted(line.text)));
        return {};
    }
    // The verb receives its arguments without the verb word; the whole line is passed too, for its
    // number and verb.
    return (this->*verb->run)(line.words.mid(1), line);
}

QString ScriptRunner::menuCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    platform::MenuBar& bar = m_app.frame()->menus();
    platform::Menu* menu = nullptr;
    int commandId = 0;
    // One quoted "Pulldown/Item" name, or two numbers: a bar position and a 1-based item count
    // that skips separators. For example, "menu 0 2" is File's second item, Open...
    if (args.size() == 1 && args[0].quoted) {
        const QStringList path = args[0].text.split(QLatin1Char('/'));
        // A label that itself holds a slash splits into more than two parts and cannot be named
        // this way.
        if (path.size() != 2)
            return QStringLiteral("a menu item is named \"Pulldown/Item\"");
        // The first pulldown and the first item whose labels match are taken.
        for (int p = 0; p < bar.count() && !menu; ++p)
            if (withoutAmpersands(bar.labelAt(p)) == path[0])
                menu = bar.popupAt(p);
        for (int position = 0; menu && position < menu->count() && !commandId; ++position)
            if (!menu->isSeparatorAt(position) && withoutAmpersands(menu->labelAt(position)) == path[1])
                commandId = menu->commandIdAt(position);
        if (!commandId)
            return QStringLiteral("no menu item \"%1\"").arg(args[0].text);
    } else {
        int pk[2];
        if (args.size() != 2 || !toInts(args, 0, 2, pk))
            return kUsage.arg(QStringLiteral("menu"));
        menu = bar.popupAt(pk[0]);
        for (int position = 0, item = 0; menu && position < menu->count() && !commandId; ++position)
            if (!menu->isSeparatorAt(position) && ++item == pk[1])
                commandId = menu->commandIdAt(position);
        if (!commandId)
            return QStringLiteral("no item %1 in pulldown %2").arg(pk[1]).arg(pk[0]);
    }
    // The command goes straight to onCommand, as a menu click would send it.
    m_app.onCommand(commandId);
    return {};
}

QString ScriptRunner::fileCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    if (args.isEmpty())
        return kUsage.arg(QStringLiteral("file"));
    const QString what = args[0].text;
    const QString path = args.size() > 1 ? args[1].text : QString();
    // The path goes to the front of the queue, so the dialog opened by this command takes it
    // before answers queued by earlier lines.
    const auto answerWithPath = [&path] {
        ScriptAnswer answer;
        answer.kind = ScriptAnswer::Kind::File;
        answer.text = path;
        AnswerQueue::instance().addFirst(answer);
    };
    const QString needsName = QStringLiteral("\"file %1\" needs a file name").arg(what);
    // Each subcommand takes an exact number of words; any other count ends in the usage error.
    if (what == QLatin1String("new") && args.size() == 1)
        m_app.onCommand(cmd::FileNew);
    else if (what == QLatin1String("open") && args.size() == 2) {
        // The dialog would refuse it and go on to answers meant for later.
        if (!QFileInfo(path).isFile())
            return QStringLiteral("no file %1").arg(path);
        answerWithPath();
        // The box has said why; the script must not go on as if it was loaded.
        if (!m_app.openWithDialog())
            return QStringLiteral("cannot open the document %1").arg(path);
    } else if (what == QLatin1String("save") && args.size() == 1) {
        if (!m_app.save())
            return QStringLiteral("cannot save the document");
    } else if (what == QLatin1String("saveas") && args.size() == 2) {
        // The dialog would refuse a blank name or a folder, and go on to
        // answers meant for later.
        if (!platform::isFileName(path))
            return needsName;
        // The dialog would refuse a missing folder and be cancelled: the
        // save the script asked for did not happen.
        if (!QFileInfo(path).absoluteDir().exists())
            return QStringLiteral("cannot save the document to %1: the folder %2 does not exist")
                .arg(path, QFileInfo(path).absolutePath());
        answerWithPath();
        if (!m_app.saveAsWithDialog())
            return QStringLiteral("cannot save the document to %1").arg(path);
    } else if (what == QLatin1String("print") && args.size() == 2) {
        if (path.isEmpty())
            return needsName;
        // Made absolute so that the file and any error message name the full location.
        const QString output = QFileInfo(path).absoluteFilePath();
        if (const QString problem = m_app.printToFile(output); !problem.isEmpty())
            return QStringLiteral("cannot print to %1: %2").arg(output, problem);
    } else if (what == QLatin1String("exit") && args.size() == 1) {
        // Marks the script finished before exiting, so finish does not run and no complaint about
        // a waiting locator is made.
        m_finished = true;
        RunMode::instance().setScriptOver(true);
        m_app.onCommand(cmd::AppExit);
    } else
        return kUsage.arg(QStringLiteral("file"));
    return {};
}

void ScriptRunner::sendMouse(int type, int x, int y)
{
    CEkAPIView* view = m_app.view();
    const QPointF local(x, y);
    const QPointF global = view->mapToGlobal(local);
    const auto eventType = QEvent::Type(type);
    // m_buttonDown lasts from one line to the next, so a move after a press carries the left
    // button as held, as in a drag.
    if (eventType == QEvent::MouseButtonPress)
        m_buttonDown = true;
    if (eventType == QEvent::MouseButtonRelease)
        m_buttonDown = false;
    // Only the left button is simulated; a move names no button of its own.
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = m_buttonDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(eventType, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

namespace {

using script::kDragSteps;
using script::kLargestScreenSide;
using script::kLargestViewSide;
using script::kMostDragSteps;

bool onSomeScreen(int coordinate)
{
    // The bounds are symmetric, so a point left of or above the view can still lie on some screen.
    return coordinate >= -kLargestScreenSide && coordinate <= kLargestScreenSide;
}

QString beyondAnyScreen(const QString& verb)
{
    return QStringLiteral("\"%1\" reaches beyond any screen: coordinates run from %2 to %3")
        .arg(verb)
        .arg(-kLargestScreenSide)
        .arg(kLargestScreenSide);
}

} // namespace

QString ScriptRunner::mouseCommand(const QList<ScriptWord>& args, const ScriptLine& line)
{
    const QString& verb = line.words.first().text;
    int xy[2];
    if (args.size() != 2 || !toInts(args, 0, 2, xy))
        return kUsage.arg(verb);
    if (!std::all_of(xy, xy + 2, onSomeScreen))
        return beyondAnyScreen(verb);
    // The verb word picks the event type; any verb routed here other than press or release becomes
    // a move.
    const QEvent::Type type = verb == QLatin1String("press") ? QEvent::MouseButtonPress
        : verb == QLatin1String("release")                   ? QEvent::MouseButtonRelease
                                                             : QEvent::MouseMove;
    sendMouse(type, xy[0], xy[1]);
    return {};
}

QString ScriptRunner::dragCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    // Four numbers give start and end, and the step count defaults to kDragSteps; a fifth number
    // overrides it.
    int v[5] = { 0, 0, 0, 0, kDragSteps };
    if ((args.size() != 4 && args.size() != 5) || !toInts(args, 0, int(args.size()), v))
        return kUsage.arg(QStringLiteral("drag"));
    if (!std::all_of(v, v + 4, onSomeScreen))
        return beyondAnyScreen(QStringLiteral("drag"));
    const int steps = v[4];
    if (steps < 1 || steps > kMostDragSteps)
        return QStringLiteral("\"drag\" takes 1 to %1 steps").arg(kMostDragSteps);
    sendMouse(QEvent::MouseButtonPress, v[0], v[1]);
    for (int i = 1; i <= steps; ++i) {
        // The product is taken in 64 bits so that it cannot overflow. From (0,0) to (100,50) in 4
        // steps, x runs 25, 50, 75, 100 and y runs 12, 25, 37, 50; the last step lands exactly on
        // the end point.
        const int x = int(v[0] + qint64(v[2] - v[0]) * i / steps);
        const int y = int(v[1] + qint64(v[3] - v[1]) * i / steps);
        sendMouse(QEvent::MouseMove, x, y);
    }
    // The release happens at the end point, after the final move.
    sendMouse(QEvent::MouseButtonRelease, v[2], v[3]);
    return {};
}

QString ScriptRunner::resizeCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    int wh[2];
    if (args.size() != 2 || !toInts(args, 0, 2, wh) || wh[0] < 1 || wh[1] < 1)
        return kUsage.arg(QStringLiteral("resize"));
    if (wh[0] > kLargestViewSide || wh[1] > kLargestViewSide)
        return QStringLiteral("the view cannot be made %1 by %2: the largest view is %3 by %3")
            .arg(wh[0])
            .arg(wh[1])
            .arg(kLargestViewSide);
    // resizeClientArea can leave the view at another size, and that is reported as a failure.
    m_app.frame()->resizeClientArea(wh[0], wh[1]);
    if (m_app.view()->size() != QSize(wh[0], wh[1]))
        return QStringLiteral("the view cannot be made %1 by %2").arg(wh[0]).arg(wh[1]);
    return {};
}

QString ScriptRunner::answerCommand(const QList<ScriptWord>& args, const ScriptLine& line)
{
    ScriptAnswer answer;
    answer.line = line.number;
    // Each kind takes an exact word count. Queued answers keep script order and carry this line's
    // number, for errors that dialogs report.
    const QString kind = args.isEmpty() ? QString() : args[0].text;
    int v[3];
    if (kind == QLatin1String("button") && args.size() == 2
        && platform::buttonNamed(args[1].text) != platform::id::None) {
        answer.kind = ScriptAnswer::Kind::Button;
        answer.text = args[1].text;
    } else if (kind == QLatin1String("cancel") && args.size() == 1) {
        answer.kind = ScriptAnswer::Kind::Cancel;
    } else if (kind == QLatin1String("text") && args.size() == 2) {
        answer.kind = ScriptAnswer::Kind::Text;
        answer.text = args[1].text;
    } else if (kind == QLatin1String("select") && args.size() == 2 && toInts(args, 1, 1, v)) {
        answer.kind = ScriptAnswer::Kind::Select;
        answer.number = v[0];
    } else if (kind == QLatin1String("file") && args.size() == 2) {
        answer.kind = ScriptAnswer::Kind::File;
        answer.text = args[1].text;
    } else if (kind == QLatin1String("colour") && args.size() == 4 && toInts(args, 1, 3, v)) {
        answer.kind = ScriptAnswer::Kind::Colour;
        // Components are clamped, not refused: "answer colour 300 -5 10" queues 255, 0, 10.
        answer.red = std::clamp(v[0], 0, 255);
        answer.green = std::clamp(v[1], 0, 255);
        answer.blue = std::clamp(v[2], 0, 255);
    } else if (kind == QLatin1String("popup") && args.size() == 2 && args[1].text == QLatin1String("none")) {
        answer.kind = ScriptAnswer::Kind::PopupNone;
    } else if (kind == QLatin1String("popup") && args.size() == 2 && toInts(args, 1, 1, v)) {
        answer.kind = ScriptAnswer::Kind::Popup;
        answer.number = v[0];
    } else {
        return kUsage.arg(QStringLiteral("answer"));
    }
    AnswerQueue::instance().add(answer);
    return {};
}

QString ScriptRunner::dumpCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    if (args.size() != 1 || args[0].text != QLatin1String("menus"))
        return kUsage.arg(QStringLiteral("dump"));
    const MenuTables& tables = MenuTables::instance();
    platform::MenuBar& bar = m_app.frame()->menus();
    // Pulldown p sits at bar position p, because File holds position 0. Item numbers skip
    // separators, as in MenuTables, so itemValue lines up.
    for (int p = 1; p <= tables.pulldownCount(); ++p) {
        platform::Transcript::instance().record(
            QStringLiteral("pulldown %1 %2").arg(p).arg(Transcript::quoted(bar.labelAt(p))));
        platform::Menu* menu = bar.popupAt(p);
        for (int position = 0, item = 0; menu && position < menu->count(); ++position) {
            if (menu->isSeparatorAt(position)) {
                platform::Transcript::instance().record(QStringLiteral("separator %1").arg(p));
                continue;
            }
            ++item;
            platform::Transcript::instance().record(QStringLiteral("item %1 %2 %3 %4 %5")
                                                        .arg(p)
                                                        .arg(item)
                                                        .arg(menu->commandIdAt(position))
                                                        .arg(Transcript::quoted(menu->labelAt(position)))
                                                        .arg(tables.itemValue(p, item)));
        }
    }
    // The popup exists whenever popupCount is above zero: it is created before the first item is
    // counted, and cleared together with the count.
    for (int k = 1; k <= tables.popupCount(); ++k)
        platform::Transcript::instance().record(QStringLiteral("popup %1 %2 %3 %4")
                                                    .arg(k)
                                                    .arg(tables.popup()->commandIdAt(k - 1))
                                                    .arg(Transcript::quoted(tables.popup()->labelAt(k - 1)))
                                                    .arg(tables.popupValue(k)));
    return {};
}

QString ScriptRunner::snapshotCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    if (args.size() != 1)
        return kUsage.arg(QStringLiteral("snapshot"));
    // The file's suffix decides the format: .svg gives SVG, and any other name gives PNG.
    if (const QString problem = writeSnapshot(*m_app.view(), args[0].text); !problem.isEmpty())
        return QStringLiteral("cannot write %1: %2").arg(args[0].text, problem);
    return {};
}

QString ScriptRunner::waitCommand(const QList<ScriptWord>& args, const ScriptLine&)
{
    int ms = 0;
    if (args.size() != 1 || !toInt(args[0], ms) || ms < 0)
        return kUsage.arg(QStringLiteral("wait"));
    // Only records the pause; step starts the timer after the line returns, and "wait 0" means no
    // pause.
    m_pauseMs = ms;
    return {};
}

} // namespace shell
