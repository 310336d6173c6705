#include "platform/ui/MainWindow.h"

#include "platform/ui/View.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>

namespace platform {

namespace {
MainWindow* g_mainWindow = nullptr;
}

MainWindow::MainWindow()
    : m_menus(std::make_unique<MenuBar>(menuBar(), [this](int id) { emit command(id); }))
{
    g_mainWindow = this;
    setAcceptDrops(true);
    // Menus must stay inside the window, also on desktops with a global menu
    // bar, so that positions and the view's client area stay what they seem.
    menuBar()->setNativeMenuBar(false);
}

MainWindow::~MainWindow()
{
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

MainWindow* MainWindow::instance()
{
    return g_mainWindow;
}

void MainWindow::setView(View* view)
{
    m_view = view;
    setCentralWidget(view);
}

void MainWindow::resizeClientArea(int width, int height)
{
    if (!m_view)
        return;
    m_view->setWantedClientSize(QSize(width, height));
    if (!isVisible()) {
        // A hidden window has no layout yet: reserve the menu bar's height
        // now, and let showEvent settle the exact size.
        m_wantedClientSize = QSize(width, height);
        resize(width, height + menuBar()->sizeHint().height());
        return;
    }
    const QSize frameExtra = size() - m_view->size();
    resize(QSize(width, height) + frameExtra);
    // Let the layout place the view now, so the new client size holds as soon
    // as this returns.
    QApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    if (m_view->size() != QSize(width, height)) {
        const QSize stillMissing = QSize(width, height) - m_view->size();
        resize(size() + stillMissing);
        QApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_wantedClientSize.isValid()) {
        const QSize wanted = m_wantedClientSize;
        m_wantedClientSize = QSize();
        resizeClientArea(wanted.width(), wanted.height());
    }
}

void MainWindow::addShortcut(const QKeySequence& keys, int commandId)
{
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, commandId] { emit command(commandId); });
    addAction(action);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            emit fileDropped(url.toLocalFile());
            event->acceptProposedAction();
            return;
        }
    }
}

} // namespace platform
