// platform/ui/: windows and widgets. Main window, view, menus, message box, the
// file, colour and help dialogs, modal runs and the locator's mouse loop.

#pragma once

#include "platform/ui/Menu.h"

#include <QMainWindow>

#include <memory>

namespace platform {

class View;

// The application's one main window: a menu bar of popups addressed by
// position, the view filling the client area, and every command of its menus
// and shortcuts delivered by id through `command`.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The main window of the running application, or null.
    static MainWindow* instance();

    MenuBar& menus() { return *m_menus; }
    void setView(View* view);
    View* view() const { return m_view; }

    // Resizes the window so that the view's client area is width x height.
    void resizeClientArea(int width, int height);

    // A keyboard shortcut that issues a command without a menu item.
    void addShortcut(const QKeySequence& keys, int commandId);

signals:
    void command(int commandId);
    void fileDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<MenuBar> m_menus;
    View* m_view = nullptr;
    QSize m_wantedClientSize;
};

} // namespace platform
