#include "shell/ScriptRunner.h"

#include "platform/automation/Automation.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputWait.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRun.h"
#include "shell/CommandIds.h"
#include "shell/EkAPIApp.h"
#include "shell/EkAPIView.h"
#include "shell/MainFrm.h"
#include "shell/MenuTables.h"
#include "shell/PictureFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

#include <algorithm>

namespace shell {

namespace {

using platform::Automation;
using platform::ScriptAnswer;

bool toInt(const ScriptWord& word, int& value)
{
    bool ok = false;
    value = word.text.toInt(&ok);
    return ok && !word.quoted;
}

bool toInts(const QList<ScriptWord>& words, int from, int count, int* values)
{
    if (words.size() < from + count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!toInt(words[from + i], values[i]))
            return false;
    return true;
}

QString withoutAmpersands(QString label)
{
    return label.remove(QLatin1Char('&'));
}

const QString kUsage = QStringLiteral("wrong arguments for \"%1\"");

} // namespace

ScriptRunner::ScriptRunner(CEkAPIApp& app, QList<ScriptLine> lines)
    : m_app(app)
    , m_lines(std::move(lines))
{
    m_stepSoon.setSingleShot(true);
    m_pause.setSingleShot(true);
    connect(&m_stepSoon, &QTimer::timeout, this, &ScriptRunner::step);
    connect(&m_pause, &QTimer::timeout, this, &ScriptRunner::step);
    Automation::instance().setScriptDriver(this);
}

ScriptRunner::~ScriptRunner()
{
    Automation::instance().setScriptDriver(nullptr);
}

void ScriptRunner::start()
{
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
    if (m_next >= m_lines.size()) {
        finish();
        return;
    }
    const ScriptLine& line = m_lines[m_next++];
    m_currentLine = line.number;
    m_pauseMs = 0;
    ++m_running;
    const QString problem = execute(line);
    --m_running;
    if (!problem.isEmpty())
        fail(line.number, problem);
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
    m_finished = true;
    Automation& automation = Automation::instance();
    automation.setScriptOver(true);
    // A locator waits for input that no line will give any more.
    if (platform::InputWait::waitingCount() > 0)
        automation.endRunForWantOfAnswer(m_lines.isEmpty() ? 0 : m_lines.constLast().number,
                                         QStringLiteral("the script ended while the program still waits for input"));
    m_app.onCommand(cmd::AppExit);
}

int ScriptRunner::lastLineNumber() const
{
    if (m_currentLine > 0 || m_lines.isEmpty())
        return m_currentLine;
    return m_lines.constLast().number;
}

void ScriptRunner::reportUnusedAnswers()
{
    if (m_failed)
        return; // the script stopped at its first error, before their dialogs
    if (const std::optional<ScriptAnswer> unused = Automation::instance().nextAnswer())
        fail(unused->line, QStringLiteral("no dialog took this answer"));
}

void ScriptRunner::fail(int lineNumber, const QString& why)
{
    m_failed = true;
    Automation::instance().record(QStringLiteral("error %1 %2").arg(lineNumber).arg(Automation::quoted(why)));
    // Stop here: what follows would build on a step that did not happen.
    m_next = int(m_lines.size());
}

QString ScriptRunner::execute(const ScriptLine& line)
{
    const QString verb = line.words.first().text;
    const QList<ScriptWord> args = line.words.mid(1);
    // While a locator waits for the mouse, a menu pick or a File command
    // does nothing, as it would for a person; the script goes on.
    if ((verb == QLatin1String("menu") || verb == QLatin1String("file")) && platform::InputWait::waitingCount() > 0) {
        Automation::instance().record(
            QStringLiteral("ignored %1 %2").arg(line.number).arg(Automation::quoted(line.text)));
        return {};
    }
    if (verb == QLatin1String("menu"))
        return menuCommand(args);
    if (verb == QLatin1String("file"))
        return fileCommand(args);
    if (verb == QLatin1String("press") || verb == QLatin1String("move") || verb == QLatin1String("release"))
        return mouseCommand(verb, args);
    if (verb == QLatin1String("drag"))
        return dragCommand(args);
    if (verb == QLatin1String("resize"))
        return resizeCommand(args);
    if (verb == QLatin1String("answer"))
        return answerCommand(args, line.number);
    if (verb == QLatin1String("dump"))
        return dumpCommand(args);
    if (verb == QLatin1String("snapshot"))
        return snapshotCommand(args);
    if (verb == QLatin1String("wait"))
        return waitCommand(args);
    return QStringLiteral("unknown command \"%1\"").arg(verb);
}

QString ScriptRunner::menuCommand(const QList<ScriptWord>& args)
{
    platform::MenuBar& bar = m_app.frame()->menus();
    platform::Menu* menu = nullptr;
    int commandId = 0;
    if (args.size() == 1 && args[0].quoted) {
        const QStringList path = args[0].text.split(QLatin1Char('/'));
        if (path.size() != 2)
            return QStringLiteral("a menu item is named \"Pulldown/Item\"");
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
    m_app.onCommand(commandId);
    return {};
}

QString ScriptRunner::fileCommand(const QList<ScriptWord>& args)
{
    if (args.isEmpty())
        return kUsage.arg(QStringLiteral("file"));
    const QString what = args[0].text;
    const QString path = args.size() > 1 ? args[1].text : QString();
    const auto answerWithPath = [&path] {
        ScriptAnswer answer;
        answer.kind = ScriptAnswer::Kind::File;
        answer.text = path;
        Automation::instance().queueAnswerFirst(answer);
    };
    const QString needsName = QStringLiteral("\"file %1\" needs a file name").arg(what);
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
        const QString output = QFileInfo(path).absoluteFilePath();
        if (const QString problem = m_app.printToFile(output); !problem.isEmpty())
            return QStringLiteral("cannot print to %1: %2").arg(output, problem);
    } else if (what == QLatin1String("exit") && args.size() == 1) {
        m_finished = true;
        Automation::instance().setScriptOver(true);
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
    if (eventType == QEvent::MouseButtonPress)
        m_buttonDown = true;
    if (eventType == QEvent::MouseButtonRelease)
        m_buttonDown = false;
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = m_buttonDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(eventType, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

namespace {

// No desktop reaches further than this many pixels from a window's corner;
// positions beyond it are mistakes, and would overflow what Qt computes
// with them.
constexpr int kLargestScreenSide = 16384;
// The largest view a screen needs (an 8K screen is 7680 by 4320, either way
// up). Framebuffer and backing store of a view this size take half a
// gigabyte and seconds to fill; twice the side would take four times both.
constexpr int kLargestViewSide = 8192;
// More steps than any drag across the largest screen could use.
constexpr int kMostDragSteps = 10000;

bool onSomeScreen(int coordinate)
{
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

QString ScriptRunner::mouseCommand(const QString& verb, const QList<ScriptWord>& args)
{
    int xy[2];
    if (args.size() != 2 || !toInts(args, 0, 2, xy))
        return kUsage.arg(verb);
    if (!std::all_of(xy, xy + 2, onSomeScreen))
        return beyondAnyScreen(verb);
    const QEvent::Type type = verb == QLatin1String("press") ? QEvent::MouseButtonPress
        : verb == QLatin1String("release")                   ? QEvent::MouseButtonRelease
                                                             : QEvent::MouseMove;
    sendMouse(type, xy[0], xy[1]);
    return {};
}

QString ScriptRunner::dragCommand(const QList<ScriptWord>& args)
{
    int v[5] = { 0, 0, 0, 0, 10 };
    if ((args.size() != 4 && args.size() != 5) || !toInts(args, 0, int(args.size()), v))
        return kUsage.arg(QStringLiteral("drag"));
    if (!std::all_of(v, v + 4, onSomeScreen))
        return beyondAnyScreen(QStringLiteral("drag"));
    const int steps = v[4];
    if (steps < 1 || steps > kMostDragSteps)
        return QStringLiteral("\"drag\" takes 1 to %1 steps").arg(kMostDragSteps);
    sendMouse(QEvent::MouseButtonPress, v[0], v[1]);
    for (int i = 1; i <= steps; ++i) {
        const int x = int(v[0] + qint64(v[2] - v[0]) * i / steps);
        const int y = int(v[1] + qint64(v[3] - v[1]) * i / steps);
        sendMouse(QEvent::MouseMove, x, y);
    }
    sendMouse(QEvent::MouseButtonRelease, v[2], v[3]);
    return {};
}

QString ScriptRunner::resizeCommand(const QList<ScriptWord>& args)
{
    int wh[2];
    if (args.size() != 2 || !toInts(args, 0, 2, wh) || wh[0] < 1 || wh[1] < 1)
        return kUsage.arg(QStringLiteral("resize"));
    if (wh[0] > kLargestViewSide || wh[1] > kLargestViewSide)
        return QStringLiteral("the view cannot be made %1 by %2: the largest view is %3 by %3")
            .arg(wh[0])
            .arg(wh[1])
            .arg(kLargestViewSide);
    m_app.frame()->resizeClientArea(wh[0], wh[1]);
    if (m_app.view()->size() != QSize(wh[0], wh[1]))
        return QStringLiteral("the view cannot be made %1 by %2").arg(wh[0]).arg(wh[1]);
    return {};
}

QString ScriptRunner::answerCommand(const QList<ScriptWord>& args, int lineNumber)
{
    ScriptAnswer answer;
    answer.line = lineNumber;
    const QString kind = args.isEmpty() ? QString() : args[0].text;
    int v[3];
    static const QStringList buttons = { QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Abort"),
                                         QStringLiteral("Retry"), QStringLiteral("Ignore"), QStringLiteral("Yes"),
                                         QStringLiteral("No") };
    if (kind == QLatin1String("button") && args.size() == 2 && buttons.contains(args[1].text, Qt::CaseInsensitive)) {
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
    Automation::instance().queueAnswer(answer);
    return {};
}

QString ScriptRunner::dumpCommand(const QList<ScriptWord>& args)
{
    if (args.size() != 1 || args[0].text != QLatin1String("menus"))
        return kUsage.arg(QStringLiteral("dump"));
    Automation& automation = Automation::instance();
    const MenuTables& tables = MenuTables::instance();
    platform::MenuBar& bar = m_app.frame()->menus();
    for (int p = 1; p <= tables.pulldownCount(); ++p) {
        automation.record(QStringLiteral("pulldown %1 %2").arg(p).arg(Automation::quoted(bar.labelAt(p))));
        platform::Menu* menu = bar.popupAt(p);
        for (int position = 0, item = 0; menu && position < menu->count(); ++position) {
            if (menu->isSeparatorAt(position)) {
                automation.record(QStringLiteral("separator %1").arg(p));
                continue;
            }
            ++item;
            automation.record(QStringLiteral("item %1 %2 %3 %4 %5")
                                  .arg(p)
                                  .arg(item)
                                  .arg(menu->commandIdAt(position))
                                  .arg(Automation::quoted(menu->labelAt(position)))
                                  .arg(tables.itemValue(p, item)));
        }
    }
    for (int k = 1; k <= tables.popupCount(); ++k)
        automation.record(QStringLiteral("popup %1 %2 %3 %4")
                              .arg(k)
                              .arg(tables.popup()->commandIdAt(k - 1))
                              .arg(Automation::quoted(tables.popup()->labelAt(k - 1)))
                              .arg(tables.popupValue(k)));
    return {};
}

QString ScriptRunner::snapshotCommand(const QList<ScriptWord>& args)
{
    if (args.size() != 1)
        return kUsage.arg(QStringLiteral("snapshot"));
    if (const QString problem = writeSnapshot(*m_app.view(), args[0].text); !problem.isEmpty())
        return QStringLiteral("cannot write %1: %2").arg(args[0].text, problem);
    return {};
}

QString ScriptRunner::waitCommand(const QList<ScriptWord>& args)
{
    int ms = 0;
    if (args.size() != 1 || !toInt(args[0], ms) || ms < 0)
        return kUsage.arg(QStringLiteral("wait"));
    m_pauseMs = ms;
    return {};
}

} // namespace shell
