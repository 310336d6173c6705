/*
 * Converts text between the user program and Qt. Incoming bytes are read as UTF-8 and fall back to
 * Latin-1. Outgoing text is encoded as UTF-8 into a fixed-length, blank-padded buffer.
 */
#include "shell/CallerText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One invalid sequence sends the whole text to Latin-1, not just the bad bytes: a lone 0xE9
    // byte gives é.
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

QString textFromCaller(const char* text)
{
    if (!text)
        return {};
    return decode(QByteArray(text));
}

QString textFromCaller(const char* text, int maxBytes)
{
    if (!text || maxBytes <= 0)
        return {};
    const void* nul = std::memchr(text, '\0', size_t(maxBytes));
    // With no NUL inside maxBytes, all maxBytes bytes are taken.
    const int length = nul ? int(static_cast<const char*>(nul) - text) : maxBytes;
    return decode(QByteArray(text, length));
}

void copyToCaller(char* buffer, int length, const QByteArray& bytes)
{
    if (!buffer || length <= 0)
        return;
    // With length 8 and "abc", 3 bytes are copied and 5 blanks follow.
    const int copied = std::min<int>(length, int(bytes.size()));
    std::memcpy(buffer, bytes.constData(), size_t(copied));
    std::memset(buffer + copied, ' ', size_t(length - copied));
}

void copyToCaller(char* buffer, int length, const QString& text)
{
    copyToCaller(buffer, length, text.toUtf8());
}

} // namespace shell
