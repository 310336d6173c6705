/*
 * Builds the main window's File menu from a table, binds the usual editing and pane keys to
 * commands, keeps the menu's recent-file block in step with a list of paths, and records every
 * caption change in the automation transcript. The caption shows the document title with the
 * product suffix until setUserTitle is called; after that, showDocumentTitle leaves it alone. The
 * recent-file block starts at a fixed menu position, so buildFileMenu must run before
 * updateRecentFiles.
 */
#include "shell/MainFrm.h"

#include "platform/automation/Transcript.h"
#include "shell/CommandIds.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>

namespace shell {

namespace {

// One row of the File menu table; rows are appended in table order, so a row's index is its menu
// position.
struct FileMenuEntry {
    const char* label; // nullptr: separator
    const char* shortcut;
    int commandId;
};

// Position of the recent-file block in the File menu.
constexpr int kRecentFilePosition = 8;

// Row 8 is the "Recent File" row. It must stay at kRecentFilePosition: New, Open, Save, Save As, a
// separator, Print, Print Setup and a separator take positions 0 to 7.
const FileMenuEntry kFileMenu[] = {
    { "&New", "Ctrl+N", cmd::FileNew },
    { "&Open...", "Ctrl+O", cmd::FileOpen },
    { "&Save", "Ctrl+S", cmd::FileSave },
    { "Save &As...", "", cmd::FileSaveAs },
    { nullptr, "", 0 },
    { "&Print...", "Ctrl+P", cmd::FilePrint },
    { "P&rint Setup...", "", cmd::FilePrintSetup },
    { nullptr, "", 0 },
    { "Recent File", "", cmd::RecentFile1 },
    { nullptr, "", 0 },
    { "E&xit", "", cmd::AppExit },
};

} // namespace

CMainFrame::CMainFrame()
{
    // Both title setters end in setWindowTitle, so every caption shown is recorded, quoted.
    connect(this, &QWidget::windowTitleChanged, this, [](const QString& title) {
        platform::Transcript::instance().record(QStringLiteral("title ") + platform::Transcript::quoted(title));
    });
    buildFileMenu();
    addEditingShortcuts();
}

void CMainFrame::buildFileMenu()
{
    m_fileMenu = new platform::Menu(this);
    for (const FileMenuEntry& entry : kFileMenu) {
        if (!entry.label) {
            m_fileMenu->appendSeparator();
            continue;
        }
        m_fileMenu->appendItem(QString::fromLatin1(entry.label), entry.commandId);
        // The shortcut goes on the menu's last action, which is the item appendItem has just
        // added.
        QAction* action = m_fileMenu->qmenu()->actions().constLast();
        // Only the first character is tested, so an empty text means the item gets no key.
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    }
    // File takes bar position 0, ahead of the user program's pulldowns, which are inserted at
    // positions 1 and up.
    menus().insertPopup(0, m_fileMenu, QStringLiteral("&File"));
    // The table's "Recent File" row carries RecentFile1, so this call removes it and puts the
    // disabled placeholder in its place.
    updateRecentFiles({});
}

void CMainFrame::addEditingShortcuts()
{
    // The usual editing and pane keys have commands but no handler: they do
    // nothing, as a user of this host expects.
    const std::pair<const char*, int> keys[] = {
        { "Ctrl+Z", cmd::EditUndo },   { "Alt+Backspace", cmd::EditUndo }, { "Ctrl+X", cmd::EditCut },
        { "Shift+Del", cmd::EditCut }, { "Ctrl+C", cmd::EditCopy },        { "Ctrl+Ins", cmd::EditCopy },
        { "Ctrl+V", cmd::EditPaste },  { "Shift+Ins", cmd::EditPaste },    { "F6", cmd::NextPane },
        { "Shift+F6", cmd::PrevPane },
    };
    for (const auto& [sequence, commandId] : keys)
        addShortcut(QKeySequence(QString::fromLatin1(sequence)), commandId);
}

void CMainFrame::updateRecentFiles(const QStringList& paths)
{
    // Keeps at most kRecentFileCount paths; a shorter list is taken whole.
    m_recentFiles = paths.mid(0, cmd::kRecentFileCount);
    // Take the old block out: the placeholder, or one entry per file.
    while (m_fileMenu->count() > kRecentFilePosition && m_fileMenu->commandIdAt(kRecentFilePosition) >= cmd::RecentFile1
           && m_fileMenu->commandIdAt(kRecentFilePosition) < cmd::RecentFile1 + cmd::kRecentFileCount)
        m_fileMenu->removeAt(kRecentFilePosition);

    QList<QAction*> block;
    if (m_recentFiles.isEmpty()) {
        // The placeholder is disabled and has no connection, so picking it issues no command.
        auto* placeholder = new QAction(QStringLiteral("Recent File"), m_fileMenu->qmenu());
        placeholder->setData(int(cmd::RecentFile1));
        placeholder->setEnabled(false);
        block << placeholder;
    }
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        // The label gets a numbered mnemonic and native separators; for example, the first path
        // "docs/a.txt" shows as "&1 docs\a.txt" on Windows.
        const QString label = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(m_recentFiles[i]));
        auto* action = new QAction(label, m_fileMenu->qmenu());
        const int commandId = cmd::RecentFile1 + i;
        action->setData(commandId);
        // Each entry issues RecentFile1 plus its index; recentFile turns that index back into the
        // path.
        connect(action, &QAction::triggered, this, [this, commandId] { emit command(commandId); });
        block << action;
    }
    // Past the end of the menu, value gives a null action, and insertActions then appends the
    // block.
    QAction* before = m_fileMenu->qmenu()->actions().value(kRecentFilePosition);
    m_fileMenu->qmenu()->insertActions(before, block);
}

QString CMainFrame::recentFile(int index) const
{
    // An index outside the list gives an empty text.
    return m_recentFiles.value(index);
}

void CMainFrame::showDocumentTitle(const QString& documentTitle)
{
    // Once setUserTitle has run, the flag stays set, and document titles no longer reach the
    // caption.
    if (!m_userTitle)
        setWindowTitle(documentTitle + QStringLiteral(" - EkAPI"));
}

void CMainFrame::setUserTitle(const QString& title)
{
    m_userTitle = true;
    setWindowTitle(title);
}

} // namespace shell
