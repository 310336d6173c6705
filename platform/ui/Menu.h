#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace platform {

// A popup menu whose entries are addressed by position, each string item
// carrying a command id. Picking an item emits the owner's command signal
// through `commandPicked`.
class Menu : public QObject {
    Q_OBJECT
public:
    explicit Menu(QObject* parent = nullptr);
    ~Menu() override;

    void appendItem(const QString& label, int commandId);
    void appendSeparator();
    int count() const;
    // Removes the entry at `position`; a submenu it holds is not destroyed.
    void removeAt(int position);

    // The command id of the entry at `position`, 0 for a separator.
    int commandIdAt(int position) const;
    QString labelAt(int position) const;
    bool isSeparatorAt(int position) const;

    // Shows the menu with its top-left corner at a screen point and returns
    // the picked command id, or 0 when the menu closed without a choice.
    int track(const QPoint& screenPoint);

    QMenu* qmenu() const { return m_menu; }

signals:
    void commandPicked(int commandId);

private:
    QAction* actionAt(int position) const;

    QMenu* m_menu;
};

// The main window's menu bar: popups inserted and removed by position.
// Every command picked in one of its popups goes to `route`.
class MenuBar {
public:
    MenuBar(QMenuBar* bar, std::function<void(int)> route)
        : m_bar(bar)
        , m_route(std::move(route))
    {
    }

    void insertPopup(int position, Menu* menu, const QString& label);
    // The popup at a position, or null when there is none.
    Menu* popupAt(int position) const;
    QString labelAt(int position) const;
    // Removes the entry at `position` without destroying the popup it holds.
    Menu* removeAt(int position);
    int count() const;
    void redraw();

private:
    QMenuBar* m_bar;
    std::function<void(int)> m_route;
};

} // namespace platform
