/*
 * Wraps a QMenu that each Menu owns, holding entries addressed by their index in the QMenu's
 * action list, separators included. Each item's command id rides on its action's data, and a pick
 * emits commandPicked. MenuBar connects that signal to its route when a popup is inserted. It
 * finds the Menu behind a bar entry through a property set on the QMenu.
 */
#include "platform/ui/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {
const char* const kMenuProperty = "ekapiMenu";
}

Menu::Menu(QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
{
    // Tags the QMenu with its Menu so MenuBar::popupAt can get back from a bar entry to the Menu;
    // qobject_cast there rejects anything else.
    m_menu->setProperty(kMenuProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

Menu::~Menu()
{
    // The QMenu was created without a Qt parent, so nothing else deletes it.
    delete m_menu;
}

void Menu::appendItem(const QString& label, int commandId)
{
    QAction* action = m_menu->addAction(label);
    // The id is kept on the action so commandIdAt and track can read it back later.
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] { emit commandPicked(commandId); });
}

void Menu::appendSeparator()
{
    m_menu->addSeparator();
}

int Menu::count() const
{
    return int(m_menu->actions().size());
}

QAction* Menu::actionAt(int position) const
{
    const QList<QAction*> actions = m_menu->actions();
    // An out-of-range position gives null, which the callers turn into 0, an empty label or false.
    if (position < 0 || position >= actions.size())
        return nullptr;
    return actions[position];
}

void Menu::removeAt(int position)
{
    QAction* action = actionAt(position);
    if (!action)
        return;
    m_menu->removeAction(action);
    // removeAction only detaches the action, so it is deleted here.
    delete action;
}

int Menu::commandIdAt(int position) const
{
    QAction* action = actionAt(position);
    return action && !action->isSeparator() ? action->data().toInt() : 0;
}

QString Menu::labelAt(int position) const
{
    QAction* action = actionAt(position);
    return action ? action->text() : QString();
}

bool Menu::isSeparatorAt(int position) const
{
    QAction* action = actionAt(position);
    return action && action->isSeparator();
}

int Menu::track(const QPoint& screenPoint)
{
    // The pick is reported through the return value only; the caller decides
    // when the command runs.
    const QSignalBlocker blocker(this);
    // With the signals blocked, the triggered lambda's commandPicked reaches no route. exec
    // returns null when the menu closes without a pick.
    QAction* picked = m_menu->exec(screenPoint);
    return picked && !picked->isSeparator() ? picked->data().toInt() : 0;
}

void MenuBar::insertPopup(int position, Menu* menu, const QString& label)
{
    menu->qmenu()->setTitle(label);
    QObject::connect(menu, &Menu::commandPicked, m_bar, [route = m_route](int id) { route(id); });
    const QList<QAction*> actions = m_bar->actions();
    // Any position outside the bar, such as -1 or count(), appends the popup at the end.
    if (position >= 0 && position < actions.size())
        m_bar->insertMenu(actions[position], menu->qmenu());
    else
        m_bar->addMenu(menu->qmenu());
}

Menu* MenuBar::popupAt(int position) const
{
    const QList<QAction*> actions = m_bar->actions();
    if (position < 0 || position >= actions.size() || !actions[position]->menu())
        return nullptr;
    QObject* owner = actions[position]->menu()->property(kMenuProperty).value<QObject*>();
    return qobject_cast<Menu*>(owner);
}

QString MenuBar::labelAt(int position) const
{
    const QList<QAction*> actions = m_bar->actions();
    return position >= 0 && position < actions.size() ? actions[position]->text() : QString();
}

Menu* MenuBar::removeAt(int position)
{
    Menu* menu = popupAt(position);
    // insertPopup connects again on each insert, so without this a popup removed and reinserted
    // would route every pick twice.
    if (menu)
        QObject::disconnect(menu, &Menu::commandPicked, m_bar, nullptr);
    const QList<QAction*> actions = m_bar->actions();
    if (position >= 0 && position < actions.size())
        m_bar->removeAction(actions[position]);
    return menu;
}

int MenuBar::count() const
{
    return int(m_bar->actions().size());
}

void MenuBar::redraw()
{
    m_bar->update();
}

} // namespace platform
