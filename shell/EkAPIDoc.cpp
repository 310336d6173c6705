#include "shell/EkAPIDoc.h"

#include "gks/DisplayPasses.h"
#include "platform/Archive.h"
#include "shell/CommandIds.h"
#include "shell/DocumentTransfer.h"
#include "shell/ShellMessages.h"
#include "shell/UserCalls.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace shell {

namespace {

const char* const kRecentFilesKey = "Recent File List";

} // namespace

bool CEkAPIDoc::onNewDocument()
{
    m_path.clear();
    gks::ResetGraphicsDefaults();
    callNewDoc();
    return true;
}

bool CEkAPIDoc::openDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showShellError(QStringLiteral("Cannot open the document %1.\n%2").arg(path, file.errorString()));
        return false;
    }
    platform::Archive archive(file, false);
    DocumentTransfer::serialise(archive);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showShellError(QStringLiteral("Cannot save the document %1.\n%2").arg(path, file.errorString()));
        return false;
    }
    platform::Archive archive(file, true);
    DocumentTransfer::serialise(archive);
    if (archive.failed() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        showShellError(QStringLiteral("Cannot save the document %1.\n%2\nThe file on disk was left as it was.")
                           .arg(path, reason));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    addToRecentFiles(m_path);
    return true;
}

QString CEkAPIDoc::title() const
{
    return m_path.isEmpty() ? QString::fromLatin1(kUntitled) : QFileInfo(m_path).fileName();
}

QStringList CEkAPIDoc::recentFiles() const
{
    return QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
}

void CEkAPIDoc::addToRecentFiles(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > cmd::kRecentFileCount)
        files.removeLast();
    QSettings().setValue(QLatin1String(kRecentFilesKey), files);
}

} // namespace shell
