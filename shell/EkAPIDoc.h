#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The one document. It holds no data of its own: what is saved is whatever
// the user program moves in EKSERIAL, and a new document is whatever
// EKNEWDOC makes of it.
class CEkAPIDoc {
public:
    static constexpr const char* kUntitled = "Untitled";

    // Resets the graphics defaults and calls EKNEWDOC.
    bool onNewDocument();
    // Loads a document file through EKSERIAL. A file that cannot be opened,
    // or that is not a regular file (a folder, a pipe, a device), is reported
    // in a box and leaves everything as it was.
    bool openDocument(const QString& path);
    // Saves through EKSERIAL into a temporary file beside `path`, which
    // replaces the old file only when everything was written. Any failure
    // leaves the old file untouched and is reported in a box.
    bool saveDocument(const QString& path);

    const QString& path() const { return m_path; }
    // The document's name for the caption: its file name, or "Untitled".
    QString title() const;

    QStringList recentFiles() const;

private:
    void addToRecentFiles(const QString& path);

    QString m_path;
};

} // namespace shell
