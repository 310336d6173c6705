#include "platform/ui/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

QPointer<QTextBrowser> g_helpWindow;

QStringList htmlAlternatives(const QString& name)
{
    const QString base = name.left(name.size() - 4);
    return { base + QStringLiteral(".html"), base + QStringLiteral(".htm"), base + QStringLiteral(".HTML"),
             base + QStringLiteral(".HTM") };
}

// The name itself, or for a .HLP name its HTML pages.
QString findAs(const QString& name)
{
    if (QFileInfo(name).isFile())
        return QFileInfo(name).absoluteFilePath();
    if (!name.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive))
        return {};
    for (const QString& candidate : htmlAlternatives(name))
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    return {};
}

// A program's help ships beside its executable (in a build tree) or in the
// installation's share/ekapi, so that it is found from any working folder.
QStringList programHelpFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return { programFolder.path(), programFolder.filePath(QStringLiteral("../share/ekapi")) };
}

} // namespace

QString resolveHelpFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const QString found = findAs(name); !found.isEmpty())
        return found;
    // Only a plain file name is looked for in the program's own folders: a
    // name with a folder in it says where the file is.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || QFileInfo(name).isAbsolute())
        return {};
    for (const QString& folder : programHelpFolders())
        if (const QString found = findAs(QDir(folder).filePath(name)); !found.isEmpty())
            return QDir::cleanPath(found);
    return {};
}

bool showHelpContents(QWidget* owner, const QString& name)
{
    const QString path = resolveHelpFile(name);
    if (path.isEmpty())
        return false;
    if (!g_helpWindow) {
        g_helpWindow = new QTextBrowser(owner);
        g_helpWindow->setWindowFlag(Qt::Window);
        g_helpWindow->setAttribute(Qt::WA_DeleteOnClose);
        g_helpWindow->setOpenExternalLinks(false);
        g_helpWindow->resize(640, 480);
    }
    g_helpWindow->setWindowTitle(QStringLiteral("EkAPI Help - %1").arg(QFileInfo(path).fileName()));
    g_helpWindow->setSource(QUrl::fromLocalFile(path));
    g_helpWindow->show();
    g_helpWindow->raise();
    return true;
}

QWidget* helpWindow()
{
    return g_helpWindow.data();
}

} // namespace platform
