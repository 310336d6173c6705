/*
 * Keeps the document's path, while the user program's EKSERIAL moves its contents through
 * DocumentTransfer. Opening reads a regular file through an Archive. Saving writes through an
 * OutputFile that must commit. Either, on success, stores the absolute path and puts it first in
 * the recent-file list kept in the user settings.
 */
#include "shell/EkAPIDoc.h"

#include "binding/UserCalls.h"
#include "gks/DisplayPasses.h"
#include "platform/files/Archive.h"
#include "platform/files/OutputFile.h"
#include "platform/files/RegularFile.h"
#include "platform/files/UserSettings.h"
#include "shell/CommandIds.h"
#include "shell/DocumentTransfer.h"
#include "shell/ShellMessages.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

const char* const kRecentFilesKey = "Recent File List";

// A pipe would wait for a writer, a device might never end, a folder holds
// no document: only regular files are opened.
const char* const kNotRegularFile =
    "It is not a regular file: only files can be opened as documents, not folders, pipes or devices.";

} // namespace

bool CEkAPIDoc::onNewDocument()
{
    m_path.clear();
    // Graphics defaults are reset before EKNEWDOC runs, so the user program starts from them.
    gks::ResetGraphicsDefaults();
    binding::callNewDoc();
    return true;
}

bool CEkAPIDoc::openDocument(const QString& path)
{
    QFile file;
    QString error;
    const platform::RegularFileOpen opened = platform::openRegularFile(file, path, error);
    // A path that is not a regular file gets its own message; other failures show the error text
    // from opening.
    if (opened != platform::RegularFileOpen::Opened) {
        const QString why =
            opened == platform::RegularFileOpen::NotRegular ? QString::fromLatin1(kNotRegularFile) : error;
        showShellError(QStringLiteral("Cannot open the document %1.\n%2").arg(path, why));
        return false;
    }
    platform::Archive archive(file, false);
    DocumentTransfer::serialise(archive);
    // The path is taken even when the file ended early: a short read only adds a warning and still
    // counts as opened.
    m_path = QFileInfo(path).absoluteFilePath();
    addToRecentFiles(m_path);
    if (archive.shortfall() > 0)
        showShellWarning(QStringLiteral("The document %1 ended before everything was read.\n"
                                        "What it did not hold was left as it was.")
                             .arg(path));
    return true;
}

bool CEkAPIDoc::saveDocument(const QString& path)
{
    platform::OutputFile file(path);
    if (!file.open()) {
        showShellError(QStringLiteral("Cannot save the document %1.\n%2").arg(path, file.errorText()));
        return false;
    }
    platform::Archive archive(file, true);
    DocumentTransfer::serialise(archive);
    // When commit fails, the message says the file on disk was left unchanged and the stored path
    // keeps its old value.
    if (!file.commit()) {
        showShellError(QStringLiteral("Cannot save the document %1.\n%2\nThe file on disk was left as it was.")
                           .arg(path, file.errorText()));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    addToRecentFiles(m_path);
    return true;
}

QString CEkAPIDoc::title() const
{
    // The title is the file name alone, without its folder.
    return m_path.isEmpty() ? QString::fromLatin1(kUntitled) : QFileInfo(m_path).fileName();
}

QStringList CEkAPIDoc::recentFiles() const
{
    const std::unique_ptr<QSettings> settings = platform::openUserSettings();
    // With no settings available, the list is empty.
    return settings ? settings->value(QLatin1String(kRecentFilesKey)).toStringList() : QStringList();
}

void CEkAPIDoc::addToRecentFiles(const QString& path)
{
    const std::unique_ptr<QSettings> settings = platform::openUserSettings();
    if (!settings)
        return;
    QStringList files = settings->value(QLatin1String(kRecentFilesKey)).toStringList();
    // Removing before prepending moves a repeated path to the front instead of listing it twice.
    // With 4 entries and a new path, the oldest one is dropped.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > cmd::kRecentFileCount)
        files.removeLast();
    settings->setValue(QLatin1String(kRecentFilesKey), files);
}

} // namespace shell
