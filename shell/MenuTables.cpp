#include "shell/MenuTables.h"

#include "binding/FatalError.h"
#include "binding/UserCalls.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Menu.h"

#include <QPoint>

namespace shell {

namespace {

platform::MenuBar* menuBar()
{
    platform::MainWindow* window = platform::MainWindow::instance();
    return window ? &window->menus() : nullptr;
}

// Popup picks posted but not yet handed to EKMENU.
int g_pendingPicks = 0;

// A pick is delivered like any other command, but only once no user routine
// is running any more: a dialog's own loop must not run EKMENU while an
// earlier call of it is still waiting for that dialog.
void postCommand(int commandId)
{
    if (!platform::MainWindow::instance())
        return;
    ++g_pendingPicks;
    binding::whenNoUserRoutineRuns([commandId] {
        --g_pendingPicks;
        if (platform::MainWindow* target = platform::MainWindow::instance())
            emit target->command(commandId);
        // A script held still for the pick.
        platform::wakeScript();
    });
}

// The popup item a script chose, 0 for none. An answer that a person could
// not have given the popup is a script error, and the popup closes with none.
int scriptedPopupPick(int itemCount)
{
    const std::optional<platform::ScriptAnswer> answer = platform::AnswerQueue::instance().take();
    if (!answer) {
        platform::Transcript::instance().record(QStringLiteral("unanswered \"popup\""));
        return 0;
    }
    using Kind = platform::ScriptAnswer::Kind;
    if (answer->kind == Kind::PopupNone)
        return 0;
    if (answer->kind != Kind::Popup)
        platform::reportScriptError(answer->line,
                                    QStringLiteral("the popup takes answer popup K or answer popup none"));
    else if (answer->number < 1 || answer->number > itemCount)
        platform::reportScriptError(
            answer->line, QStringLiteral("the popup has no item %1: it has %2").arg(answer->number).arg(itemCount));
    else
        return answer->number;
    return 0;
}

} // namespace

bool popupPickPending()
{
    return g_pendingPicks > 0;
}

MenuTables& MenuTables::instance()
{
    static MenuTables tables;
    return tables;
}

int MenuTables::addPulldown(const QString& label)
{
    auto menu = std::make_unique<platform::Menu>();
    if (m_pulldownCount >= kMaxPulldowns)
        binding::fatalApiError("ekaddpulldown - too many pulldowns");
    platform::MenuBar* bar = menuBar();
    if (!bar)
        binding::fatalApiError("ekaddpulldown - couldnt create popup menu");
    const int pulldown = ++m_pulldownCount;
    // The menu bar's widget owns the menu from now on; the Menu object goes
    // with it.
    platform::Menu* inserted = menu.release();
    bar->insertPopup(pulldown, inserted, label);
    inserted->setParent(platform::MainWindow::instance());
    bar->redraw();
    return pulldown;
}

int MenuTables::addMenuItem(int pulldown, const QString& label, int value)
{
    const platform::RefusedCall refused { binding::namedValue("pulldown", pulldown) };
    if (pulldown > kMaxPulldowns || pulldown < 1)
        binding::fatalApiError("ekaddmenuitem - illegal pulldown", refused);
    int n = m_itemCounts[size_t(pulldown)];
    platform::MenuBar* bar = menuBar();
    if (!bar)
        binding::fatalApiError("ekaddmenuitem - couldnt get top menu", refused);
    platform::Menu* menu = pulldown <= m_pulldownCount ? bar->popupAt(pulldown) : nullptr;
    if (!menu)
        binding::fatalApiError("ekaddmenuitem - couldnt get submenu", refused);
    if (label.startsWith(QLatin1String("SEPARATOR"))) {
        menu->appendSeparator();
        return n;
    }
    if (n >= kMaxItems)
        binding::fatalApiError("ekaddmenuitem - illegal pulldown",
                               { refused.value + " already has " + std::to_string(kMaxItems) + " items" });
    m_values[size_t(pulldown)][size_t(n)] = value;
    ++n;
    menu->appendItem(label, cmd::pulldownCommandId(pulldown, n));
    m_itemCounts[size_t(pulldown)] = int16_t(n);
    return n;
}

void MenuTables::emptyPulldown(int pulldown)
{
    if (platform::MenuBar* bar = menuBar()) {
        if (platform::Menu* menu = bar->popupAt(pulldown))
            for (int position = menu->count() - 1; position >= 0; --position)
                menu->removeAt(position);
    }
    m_itemCounts[size_t(pulldown)] = 0;
}

void MenuTables::clearPulldown(int pulldown)
{
    if (pulldown > m_pulldownCount || pulldown < 1)
        binding::fatalApiError("ekclearpulldown - illegal pulldown", { binding::namedValue("pulldown", pulldown) });
    emptyPulldown(pulldown);
}

void MenuTables::removeAllPulldowns()
{
    platform::MenuBar* bar = menuBar();
    for (int pulldown = m_pulldownCount; pulldown >= 1; --pulldown) {
        emptyPulldown(pulldown);
        if (bar)
            delete bar->removeAt(pulldown);
    }
    // The popup goes too: its ids would otherwise be given out again while
    // its old entries stay on it.
    clearPopup();
    resetTables();
    if (bar)
        bar->redraw();
}

int MenuTables::addPopupItem(const QString& label, int value)
{
    if (!m_popup)
        m_popup = std::make_unique<platform::Menu>();
    if (m_popupCount >= kMaxItems)
        binding::fatalApiError("ekaddpopupitem - too many items");
    m_popupValues[size_t(m_popupCount)] = value;
    const int item = ++m_popupCount;
    m_popup->appendItem(label, cmd::popupCommandId(item));
    return item;
}

void MenuTables::clearPopup()
{
    if (!m_popup)
        return;
    for (int position = m_popupCount - 1; position >= 0; --position)
        m_popup->removeAt(position);
    m_popupCount = 0;
    m_popup.reset();
}

void MenuTables::displayPopup()
{
    if (!m_popup)
        return;
    int picked = 0;
    if (platform::RunMode::instance().scripted()) {
        const int item = scriptedPopupPick(m_popupCount);
        picked = item ? cmd::popupCommandId(item) : 0;
    } else {
        picked = m_popup->track(QPoint(200, 200));
    }
    if (picked)
        postCommand(picked);
}

bool MenuTables::carriesItem(const cmd::UserCommand& command) const
{
    const auto [popup, pulldown, item] = command;
    if (popup)
        return item >= 1 && item <= m_popupCount;
    return pulldown >= 1 && pulldown <= m_pulldownCount && item >= 1 && item <= m_itemCounts[size_t(pulldown)];
}

void MenuTables::dispatch(int commandId)
{
    const cmd::UserCommand command = cmd::decodeUserCommand(commandId);
    if (!carriesItem(command))
        return;
    const auto [popup, pulldown, item] = command;
    // Fresh copies: whatever the routine writes into them is discarded.
    int pulldownArgument = popup ? 0 : pulldown;
    int itemArgument = item;
    int valueArgument = popup ? m_popupValues[size_t(item - 1)] : m_values[size_t(pulldown)][size_t(item - 1)];
    binding::callMenu(&pulldownArgument, &itemArgument, &valueArgument);
}

void MenuTables::resetTables()
{
    m_pulldownCount = 0;
    m_itemCounts.fill(0);
    for (auto& row : m_values)
        row.fill(0);
    m_popupCount = 0;
    m_popupValues.fill(0);
}

void MenuTables::reset()
{
    m_popup.reset();
    resetTables();
}

} // namespace shell
