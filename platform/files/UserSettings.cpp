#include "platform/files/UserSettings.h"

#include "platform/diagnostics/Logging.h"
#include "platform/files/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace platform {

namespace {

// Where QSettings keeps a program's settings on this system, named here so
// that nothing opens the file before it was looked at.
QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()
        + QStringLiteral(".conf");
}

// A regular file, a link to one, or no file yet.
bool isRegularOrNew(const QString& path)
{
    const QByteArray named = QFile::encodeName(path);
    struct stat status { };
    if (::stat(named.constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    return errno == ENOENT && ::lstat(named.constData(), &status) != 0;
}

} // namespace

std::unique_ptr<QSettings> openUserSettings()
{
    const QString path = settingsPath();
    if (!isRegularOrNew(path)) {
        static bool reported = false;
        if (!std::exchange(reported, true))
            qCWarning(lcRun, "the settings file %s was not read or written: %s", qUtf8Printable(path),
                      qUtf8Printable(notRegularFileText()));
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace platform
