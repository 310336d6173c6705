#include "dialogs/TextFileLines.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dialogs {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool isRegularFile(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Up to maxBytes from the start of a regular file.
std::optional<QByteArray> readFileStart(const char* fileName, qint64 maxBytes)
{
    if (!fileName)
        return std::nullopt;
    // Non-blocking, so that opening a named pipe cannot wait for a writer.
    const FileDescriptor file(::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 || !isRegularFile(file.get()))
        return std::nullopt;
    QByteArray bytes;
    char chunk[65536];
    while (bytes.size() < maxBytes) {
        const qint64 wanted = std::min<qint64>(sizeof chunk, maxBytes - bytes.size());
        const ssize_t got = ::read(file.get(), chunk, size_t(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    return bytes;
}

// UTF-8 when the bytes are valid UTF-8 (a sequence cut off by the size limit
// does not count against it); otherwise Latin-1, in which every byte is a
// character and nothing can fail.
QString decode(const QByteArray& bytes, QStringConverter::Encoding& encoding)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = QStringConverter::Utf8;
        return text;
    }
    encoding = QStringConverter::Latin1;
    return QString::fromLatin1(bytes);
}

// Text mode: a carriage return and line feed pair reads as one line feed.
QString inTextMode(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QStringList splitIntoPieces(const QString& text)
{
    QStringList pieces;
    qsizetype start = 0;
    qsizetype next = 0;
    int characters = 0;
    while (next < text.size()) {
        const QChar character = text[next];
        const bool pair = character.isHighSurrogate() && next + 1 < text.size() && text[next + 1].isLowSurrogate();
        next += pair ? 2 : 1;
        ++characters;
        if (character == QLatin1Char('\n') || characters == kLongestPiece) {
            pieces.append(text.mid(start, next - start));
            start = next;
            characters = 0;
        }
    }
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}

bool isLineEnd(QChar character, TrimRule rule)
{
    return character == QLatin1Char('\n') || (rule == TrimRule::ListBox && character == QLatin1Char('\r'));
}

// Trailing line ends and blanks go, but never the first character: a line of
// one blank stays a blank. A piece that is nothing but its line end is an
// empty line, not a line holding a line-end character.
QString trimmed(const QString& piece, TrimRule rule)
{
    qsizetype end = piece.size();
    while (end > 1 && (isLineEnd(piece[end - 1], rule) || piece[end - 1] == QLatin1Char(' ')))
        --end;
    if (end == 1 && isLineEnd(piece[0], rule))
        end = 0;
    return piece.left(end);
}

} // namespace

QByteArray TextFileLines::bytesOf(qsizetype line) const
{
    QStringEncoder encoder(encoding);
    return encoder.encode(lines.at(line));
}

std::optional<TextFileLines> readTextFileLines(const char* fileName, TrimRule rule)
{
    const std::optional<QByteArray> bytes = readFileStart(fileName, kMostBytesListed);
    if (!bytes)
        return std::nullopt;
    TextFileLines file;
    const QStringList pieces = splitIntoPieces(inTextMode(decode(*bytes, file.encoding)));
    file.lines.reserve(pieces.size());
    for (const QString& piece : pieces)
        file.lines.append(trimmed(piece, rule));
    return file;
}

} // namespace dialogs
