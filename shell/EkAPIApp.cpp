/*
 * Wires the application together. initInstance builds the frame and view, connects the frame's
 * command and file-drop signals, and starts with a new or opened document. onCommand routes ids to
 * the user-menu dispatch, the recent-file slots or the File and About handlers. Document
 * operations go through CEkAPIDoc and, on success, documentChanged refreshes the frame's title and
 * recent-file list. Each dialog records its answer through recordDialog; a scripted print writes a
 * file instead of using a printer.
 */
#include "shell/EkAPIApp.h"

#include "binding/UserCalls.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/Transcript.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRun.h"
#include "shell/AboutDlg.h"
#include "shell/CommandIds.h"
#include "shell/EkAPIView.h"
#include "shell/MainFrm.h"
#include "shell/MenuTables.h"
#include "shell/PictureFiles.h"
#include "shell/ShellMessages.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace shell {

namespace {

// The constructor sets this and the destructor clears it only if it still points at that object,
// so instance() gives the latest live application or null.
CEkAPIApp* g_app = nullptr;

// Both letter cases of the suffix are listed so either is shown by the filter.
const QString kDocumentFilter = QStringLiteral("EkAPI Files (*.eka *.EKA)");
const QString kDocumentSuffix = QStringLiteral("eka");

QPrinter& sharedPrinter()
{
    // A function-local static: one printer made on first use and shared by Print and Print Setup,
    // so the page setup carries over to the next print.
    static QPrinter printer;
    return printer;
}

} // namespace

CEkAPIApp::CEkAPIApp()
{
    g_app = this;
    MenuTables::instance().reset();
}

CEkAPIApp::~CEkAPIApp()
{
    if (g_app == this)
        g_app = nullptr;
}

CEkAPIApp* CEkAPIApp::instance()
{
    return g_app;
}

bool CEkAPIApp::initInstance(const QString& documentPath)
{
    m_frame = std::make_unique<CMainFrame>();
    m_view = new CEkAPIView;
    m_frame->setView(m_view);
    // The client area is sized before the start-up document is made or loaded.
    m_frame->resizeClientArea(640, 480);
    connect(m_frame.get(), &platform::MainWindow::command, this, &CEkAPIApp::onCommand);
    connect(m_frame.get(), &platform::MainWindow::fileDropped, this, &CEkAPIApp::openDocument);
    m_frame->updateRecentFiles(m_document.recentFiles());

    // An empty path means a new document, which cannot fail here.
    if (documentPath.isEmpty()) {
        newDocument();
        return true;
    }
    return openDocument(documentPath);
}

void CEkAPIApp::showMainWindow()
{
    m_frame->show();
}

int CEkAPIApp::exitInstance(int status)
{
    binding::callExit();
    return status;
}

void CEkAPIApp::onCommand(int commandId)
{
    // The whole range 33000..33999 goes to the menu dispatch, popup ids from 33300 included.
    if (commandId >= cmd::UserFirst && commandId <= cmd::UserLast) {
        MenuTables::instance().dispatch(commandId);
        return;
    }
    // The id picks the list slot: 57618 gives slot 2. An empty slot does nothing.
    if (commandId >= cmd::RecentFile1 && commandId < cmd::RecentFile1 + cmd::kRecentFileCount) {
        const QString path = m_frame->recentFile(commandId - cmd::RecentFile1);
        if (!path.isEmpty())
            openDocument(path);
        return;
    }
    switch (commandId) {
    case cmd::FileNew: newDocument(); break;
    case cmd::FileOpen: openWithDialog(); break;
    case cmd::FileSave: save(); break;
    case cmd::FileSaveAs: saveAsWithDialog(); break;
    case cmd::FilePrint: printWithDialog(); break;
    case cmd::FilePrintSetup: printSetup(); break;
    case cmd::AppAbout: CAboutDlg::run(m_frame.get()); break;
    case cmd::AppExit: m_frame->close(); break;
    default: break; // editing and pane keys: nothing handles them
    }
}

void CEkAPIApp::newDocument()
{
    m_document.onNewDocument();
    // The colour table and fonts are reset, whatever EKNEWDOC drew or not:
    // the picture on the view is the old state's.
    m_view->invalidate();
    documentChanged();
}

bool CEkAPIApp::openDocument(const QString& path)
{
    if (!m_document.openDocument(path))
        return false;
    documentChanged();
    return true;
}

bool CEkAPIApp::openWithDialog()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filters = { kDocumentFilter };
    const std::optional<QString> path = platform::chooseFile(m_frame.get(), request);
    recordDialog(request.title, QString(), platform::Transcript::quotedOrCancel(path));
    // A cancelled dialog gives no path and returns true: only a failed read counts as failure.
    return !path || openDocument(*path);
}

bool CEkAPIApp::save()
{
    // A document with no path yet goes through Save As.
    if (m_document.path().isEmpty())
        return saveAsWithDialog();
    return saveDocumentAs(m_document.path());
}

bool CEkAPIApp::saveDocumentAs(const QString& path)
{
    if (!m_document.saveDocument(path))
        return false;
    documentChanged();
    return true;
}

bool CEkAPIApp::saveAsWithDialog()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.filters = { kDocumentFilter };
    request.defaultSuffix = kDocumentSuffix;
    // An untitled document offers its title as the name; a saved one offers its full path.
    request.initialName = m_document.path().isEmpty() ? m_document.title() : m_document.path();
    const std::optional<QString> path = platform::chooseFile(m_frame.get(), request);
    recordDialog(request.title, QString(), platform::Transcript::quotedOrCancel(path));
    return !path || saveDocumentAs(*path);
}

void CEkAPIApp::documentChanged()
{
    m_frame->showDocumentTitle(m_document.title());
    m_frame->updateRecentFiles(m_document.recentFiles());
}

QString CEkAPIApp::printToFile(const QString& path)
{
    return writePrint(*m_view, m_document.title(), path);
}

void CEkAPIApp::printWithDialog()
{
    // In a scripted run, the printer dialog is replaced by a file request that a script answer
    // fills in.
    if (platform::RunMode::instance().scripted()) {
        // Nobody is at the printer: a scripted print goes to the PDF file
        // that `answer file` names.
        platform::FileDialogRequest request;
        request.save = true;
        request.title = QStringLiteral("Print");
        request.defaultSuffix = QStringLiteral("pdf");
        // A scripted print overwrites an existing file without asking.
        request.confirmOverwrite = false;
        const std::optional<QString> path = platform::chooseFile(m_frame.get(), request);
        recordDialog(request.title, QString(), platform::Transcript::quotedOrCancel(path));
        if (!path)
            return;
        // printToFile returns an empty text on success, otherwise the reason shown here.
        if (const QString problem = printToFile(*path); !problem.isEmpty())
            showShellError(QStringLiteral("Cannot print to %1.\n%2").arg(*path, problem));
        return;
    }
    QPrintDialog dialog(&sharedPrinter(), m_frame.get());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    recordDialog(QStringLiteral("Print"), QString(),
                 accepted ? QStringLiteral("ok") : platform::Transcript::cancelAnswer());
    if (!accepted)
        return;
    QPrinter& printer = sharedPrinter();
    // It fails if printPage reports false or the printer ends in its error state. The message
    // names the output file if one is set, else the printer.
    if (!printPage(*m_view, printer, printer.width(), printer.height()) || printer.printerState() == QPrinter::Error) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        showShellError(QStringLiteral("Cannot print to %1.").arg(target));
    }
}

void CEkAPIApp::printSetup()
{
    QPageSetupDialog dialog(&sharedPrinter(), m_frame.get());
    // As in the About box, the script handler accepts only the button answer "OK".
    const int result =
        platform::runModal(dialog, QStringLiteral("Print Setup"), [&dialog](const platform::ScriptAnswer& answer) {
            if (answer.kind == platform::ScriptAnswer::Kind::Button
                && answer.text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
                dialog.accept();
        });
    recordDialog(QStringLiteral("Print Setup"), QString(),
                 result == QDialog::Accepted ? QStringLiteral("ok") : platform::Transcript::cancelAnswer());
}

} // namespace shell
