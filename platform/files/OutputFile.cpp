#include "platform/files/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writers hand over many small pieces (an SVG element, a PDF operator); they
// reach the system in blocks of this size.
constexpr std::size_t kBufferBytes = 256 * 1024;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString notRegularFileText()
{
    return QStringLiteral("It is not a regular file: only files can be written, not folders, pipes or devices.");
}

OutputFile::OutputFile(const QString& path)
    : m_path(path)
{
}

OutputFile::~OutputFile()
{
    cancel();
}

bool OutputFile::open()
{
    m_error.clear();
    if (!resolveTarget() || !createTemporary())
        return false;
    m_buffer.reserve(kBufferBytes);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

// The file that the new one replaces: a link is followed, so that the link
// stays and its file changes, as in an editor.
bool OutputFile::resolveTarget()
{
    const QByteArray named = QFile::encodeName(m_path);
    struct stat status { };
    if (::stat(named.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            m_error = notRegularFileText();
            return false;
        }
        // Renaming over a read-only file would replace what its owner
        // protected.
        if (::access(named.constData(), W_OK) != 0) {
            failWith(errno);
            return false;
        }
        m_target = QFile::encodeName(QFileInfo(m_path).canonicalFilePath());
        m_mode = int(status.st_mode & 07777);
        return true;
    }
    const int why = errno;
    struct stat link { };
    if (why != ENOENT || ::lstat(named.constData(), &link) == 0) {
        // A link that leads nowhere is not a new name either.
        if (why == ENOENT)
            m_error = notRegularFileText();
        else
            failWith(why);
        return false;
    }
    m_target = named;
    return true;
}

bool OutputFile::createTemporary()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            m_target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        // 0666 and the process's umask, as any new file gets; a replaced
        // file keeps its own mode.
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            if (m_mode >= 0 && ::fchmod(m_fd, mode_t(m_mode)) != 0) {
                failWith(errno);
                removeTemporary();
                return false;
            }
            return true;
        }
        if (errno != EEXIST) {
            failWith(errno);
            return false;
        }
    }
    failWith(EEXIST);
    return false;
}

qint64 OutputFile::writeData(const char* data, qint64 length)
{
    if (failed() || m_fd < 0)
        return -1;
    if (m_buffer.size() + std::size_t(length) > kBufferBytes && !flushBuffer())
        return -1;
    if (std::size_t(length) >= kBufferBytes)
        return writeOut(data, length) ? length : -1;
    m_buffer.insert(m_buffer.end(), data, data + length);
    return length;
}

// A short write is followed by the rest; the system's reason for the write
// that took nothing (a full disk, the file-size limit) is kept.
bool OutputFile::writeOut(const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(m_fd, data, std::size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno);
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

bool OutputFile::flushBuffer()
{
    const bool written = writeOut(m_buffer.data(), qint64(m_buffer.size()));
    m_buffer.clear();
    return written;
}

bool OutputFile::commit()
{
    if (m_fd < 0)
        return false;
    if (!failed())
        flushBuffer();
    // A file system may report a full disk only when the data reaches it.
    if (!failed() && ::fdatasync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        failWith(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && !failed())
        failWith(errno);
    if (!failed() && ::rename(m_temporary.constData(), m_target.constData()) != 0)
        failWith(errno);
    QIODevice::close();
    if (failed()) {
        removeTemporary();
        return false;
    }
    m_temporary.clear();
    return true;
}

void OutputFile::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    removeTemporary();
    m_buffer.clear();
    if (isOpen())
        QIODevice::close();
}

void OutputFile::failWith(int error)
{
    if (!failed())
        m_error = systemText(error);
}

void OutputFile::removeTemporary()
{
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

} // namespace platform
