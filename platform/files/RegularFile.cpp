#include "platform/files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFileOpen openRegularFile(QFile& file, const QString& path, QString& error)
{
    return openRegularFile(file, QFile::encodeName(path), error);
}

RegularFileOpen openRegularFile(QFile& file, const QByteArray& encodedPath, QString& error)
{
    // Non-blocking, so that opening a named pipe cannot wait for a writer;
    // the flag means nothing to the regular file that is kept.
    const int fd = ::open(encodedPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return RegularFileOpen::Failed;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return RegularFileOpen::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return RegularFileOpen::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return RegularFileOpen::Failed;
    }
    return RegularFileOpen::Opened;
}

} // namespace platform
