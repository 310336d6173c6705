#pragma once

#include "shell/EkAPIDoc.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shell {

class CMainFrame;
class CEkAPIView;

// The application object: builds the frame, view and document, carries out
// the command line, and handles the commands of the File menu, the About box
// and the user program's menus.
class CEkAPIApp : public QObject {
    Q_OBJECT
public:
    CEkAPIApp();
    ~CEkAPIApp() override;

    static CEkAPIApp* instance();

    // Creates the main window and the start-up document: a new one, or the
    // named file loaded. False when the file cannot be loaded.
    bool initInstance(const QString& documentPath);
    void showMainWindow();
    // Calls EKEXIT; returns the exit status to use.
    int exitInstance(int status);

    void onCommand(int commandId);

    // Prints the display to a PDF file, or an SVG file when the name ends in
    // .svg, without a dialog. The file is written to a temporary file that
    // replaces `path` only when all of it was written. Returns why printing
    // failed, or an empty text.
    QString printToFile(const QString& path);

    bool openDocument(const QString& path);
    bool saveDocumentAs(const QString& path);
    // File Open, File Save and File Save As. False only when the document
    // could not be read or written (the box says why); a cancelled dialog is
    // no failure.
    bool openWithDialog();
    bool save();
    bool saveAsWithDialog();

    CMainFrame* frame() const { return m_frame.get(); }
    CEkAPIView* view() const { return m_view; }
    CEkAPIDoc& document() { return m_document; }

private:
    void newDocument();
    void printWithDialog();
    void printSetup();
    void documentChanged();

    std::unique_ptr<CMainFrame> m_frame;
    CEkAPIView* m_view = nullptr;
    CEkAPIDoc m_document;
};

} // namespace shell
