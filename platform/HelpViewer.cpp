/*
 * Finds a help file and shows it in one shared text-browser window. A name is used as given when
 * that file exists. A missing name ending in .hlp is looked for as an HTML file with the same base
 * name. The window is built on first use, reused while open and deleted when closed; the next call
 * then builds a new one.
 */
#include "platform/HelpViewer.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

QPointer<QTextBrowser> g_helpWindow;

QStringList htmlAlternatives(const QString& name)
{
    // Drops the four characters of ".hlp": "GUIDE.HLP" gives GUIDE.html, GUIDE.htm, GUIDE.HTML and
    // GUIDE.HTM, tried in that order.
    const QString base = name.left(name.size() - 4);
    return { base + QStringLiteral(".html"), base + QStringLiteral(".htm"), base + QStringLiteral(".HTML"),
             base + QStringLiteral(".HTM") };
}

} // namespace

QString resolveHelpFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isFile())
        return QFileInfo(name).absoluteFilePath();
    if (!name.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive))
        return {};
    for (const QString& candidate : htmlAlternatives(name))
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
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
