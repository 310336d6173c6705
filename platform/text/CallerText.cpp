#include "platform/text/CallerText.h"

#include "platform/text/CodePages.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The text, when the bytes are valid UTF-8.
std::optional<QString> fromUtf8(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work, and finds any fault, when its result is taken.
    QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString fromWindows1252(std::string_view bytes)
{
    const CodePage& codes = ansiCodePage();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (unsigned char byte : bytes)
        text.append(QChar(char16_t(codes[byte])));
    return text;
}

// Every code of the page stands for one character of the basic plane, and no
// two codes for the same one, so the table turns round without loss.
const QHash<char16_t, char>& windows1252Codes()
{
    static const QHash<char16_t, char> codes = [] {
        QHash<char16_t, char> byCharacter;
        const CodePage& page = ansiCodePage();
        for (int code = 0; code < 256; ++code)
            byCharacter.insert(char16_t(page[size_t(code)]), char(code));
        return byCharacter;
    }();
    return codes;
}

std::optional<QByteArray> toWindows1252(const QString& text)
{
    const QHash<char16_t, char>& codes = windows1252Codes();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text) {
        const auto code = codes.constFind(character.unicode());
        if (code == codes.constEnd())
            return std::nullopt;
        bytes.append(*code);
    }
    return bytes;
}

std::string_view upTo(const char* text, size_t maxBytes)
{
    const void* nul = std::memchr(text, '\0', maxBytes);
    return std::string_view(text, nul ? size_t(static_cast<const char*>(nul) - text) : maxBytes);
}

// Bytes in a UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Without the last character when the cut at `length` fell inside it: the
// caller-text rule must still read the rest as UTF-8.
std::string_view withoutCutCharacter(std::string_view bytes)
{
    for (size_t back = 1; back <= std::min<size_t>(3, bytes.size()); ++back) {
        const unsigned char byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) != 0x80)
            return sequenceLength(byte) > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

} // namespace

std::string_view callerBytes(const char* text)
{
    if (!text)
        return {};
    const std::string_view bytes = upTo(text, kLongestCallerText);
    return bytes.size() < kLongestCallerText ? bytes : withoutCutCharacter(bytes);
}

CallerText decodeCallerBytes(std::string_view bytes)
{
    if (std::optional<QString> text = fromUtf8(bytes))
        return { *std::move(text), CallerEncoding::Utf8 };
    return { fromWindows1252(bytes), CallerEncoding::Windows1252 };
}

QByteArray encodeForCaller(const QString& text, CallerEncoding encoding)
{
    if (encoding == CallerEncoding::Windows1252) {
        if (std::optional<QByteArray> bytes = toWindows1252(text))
            return *bytes;
    }
    return text.toUtf8();
}

std::vector<std::string_view> callerCharacters(std::string_view bytes)
{
    const bool utf8 = fromUtf8(bytes).has_value();
    std::vector<std::string_view> characters;
    for (size_t start = 0; start < bytes.size();) {
        const size_t length = utf8 ? sequenceLength(static_cast<unsigned char>(bytes[start])) : 1;
        characters.push_back(bytes.substr(start, length));
        start += length;
    }
    return characters;
}

CallerText callerText(const char* text)
{
    return decodeCallerBytes(callerBytes(text));
}

CallerText callerText(const char* text, int maxBytes)
{
    if (!text || maxBytes <= 0)
        return {};
    return decodeCallerBytes(upTo(text, size_t(maxBytes)));
}

QString textFromCaller(const char* text)
{
    return callerText(text).text;
}

QString textFromCaller(const char* text, int maxBytes)
{
    return callerText(text, maxBytes).text;
}

void copyToCaller(char* buffer, int length, const QByteArray& bytes)
{
    if (!buffer || length <= 0)
        return;
    const int copied = std::min<int>(length, int(bytes.size()));
    std::memcpy(buffer, bytes.constData(), size_t(copied));
    std::memset(buffer + copied, ' ', size_t(length - copied));
}

} // namespace platform
