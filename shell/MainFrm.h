#pragma once

#include "platform/ui/MainWindow.h"

#include <QStringList>

namespace shell {

// The main frame: the File menu with its shortcuts and recent-file list, and
// the caption, which shows the document's name until the user program sets
// a caption of its own.
class CMainFrame : public platform::MainWindow {
    Q_OBJECT
public:
    CMainFrame();

    void showDocumentTitle(const QString& documentTitle);
    void setUserTitle(const QString& title);

    void updateRecentFiles(const QStringList& paths);
    QString recentFile(int index) const;

private:
    void buildFileMenu();
    void addEditingShortcuts();

    platform::Menu* m_fileMenu = nullptr;
    QStringList m_recentFiles;
    bool m_userTitle = false;
};

} // namespace shell
