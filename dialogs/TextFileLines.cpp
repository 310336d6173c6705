#include "dialogs/TextFileLines.h"

#include "platform/files/RegularFile.h"

#include <QFile>

namespace dialogs {

namespace {

// Up to maxBytes from the start of a regular file.
std::optional<QByteArray> readFileStart(const char* fileName, qint64 maxBytes)
{
    if (!fileName)
        return std::nullopt;
    QFile file;
    QString error;
    if (platform::openRegularFile(file, QByteArray(fileName), error) != platform::RegularFileOpen::Opened)
        return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// A UTF-8 sequence cut off by the size limit is not the file's fault: leave
// it out, so that it does not make the whole file read as Windows-1252.
QByteArray withoutCutSequence(const QByteArray& bytes)
{
    qsizetype lead = bytes.size() - 1;
    while (lead > 0 && bytes.size() - lead < 4 && (static_cast<unsigned char>(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0)
        return bytes;
    const unsigned char first = static_cast<unsigned char>(bytes[lead]);
    const qsizetype needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return bytes.size() - lead < needed ? bytes.left(lead) : bytes;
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
    return platform::encodeForCaller(lines.at(line), encoding);
}

std::optional<TextFileLines> readTextFileLines(const char* fileName, TrimRule rule)
{
    const std::optional<QByteArray> bytes = readFileStart(fileName, kMostBytesListed);
    if (!bytes)
        return std::nullopt;
    const bool cut = bytes->size() == kMostBytesListed;
    const QByteArray listed = cut ? withoutCutSequence(*bytes) : *bytes;
    const platform::CallerText text =
        platform::decodeCallerBytes(std::string_view(listed.constData(), size_t(listed.size())));
    TextFileLines file;
    file.encoding = text.encoding;
    const QStringList pieces = splitIntoPieces(inTextMode(text.text));
    file.lines.reserve(pieces.size());
    for (const QString& piece : pieces)
        file.lines.append(trimmed(piece, rule));
    return file;
}

} // namespace dialogs
