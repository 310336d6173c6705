// platform/text/: text. The caller's bytes and the text rule, what is shown of a
// text on one line, and the 8-bit code pages with their generator.

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Text between the user program and the host follows one rule, on every
// path in and out: bytes that are valid UTF-8 are UTF-8; anything else is
// Windows-1252, the code page the FORTRAN programs of this kind were written
// in. Text handed back goes in the encoding its caller's text came in, so an
// unchanged text comes back byte for byte.
enum class CallerEncoding { Utf8, Windows1252 };

struct CallerText {
    QString text;
    CallerEncoding encoding = CallerEncoding::Utf8;
};

CallerText decodeCallerBytes(std::string_view bytes);

// The bytes that hand `text` back to a caller whose text came in `encoding`.
// A character that Windows-1252 lacks (one the user typed) cannot go back in
// it, so such a text goes back as UTF-8, which reads back as the same text.
QByteArray encodeForCaller(const QString& text, CallerEncoding encoding);

// The characters of the caller's bytes, each as the bytes that make it up:
// UTF-8 sequences when the bytes are UTF-8, single bytes otherwise.
std::vector<std::string_view> callerCharacters(std::string_view bytes);

// The longest text the user program can hand in, in bytes: more than a
// person reads in a title, a label, a message or a line of a picture, and a
// path as long as the system allows. A text is read up to its NUL and no
// further than this; a longer one is cut here, at the end of its last whole
// character, as an edit control cuts what is pasted into it. Reading stops
// there, so a text without its NUL, or of gigabytes, costs no more.
inline constexpr std::size_t kLongestCallerText = 4096;

// The bytes of a NUL-terminated text from the user program, read as far as
// kLongestCallerText.
std::string_view callerBytes(const char* text);

// NUL-terminated text that the user program hands in (callerBytes); with
// maxBytes, read no further than that even without a NUL.
CallerText callerText(const char* text);
CallerText callerText(const char* text, int maxBytes);
QString textFromCaller(const char* text);
QString textFromCaller(const char* text, int maxBytes);

// Text handed back to the user program: exactly `length` bytes, blank-padded,
// with no NUL; a longer text is cut to fit and never written past the buffer.
void copyToCaller(char* buffer, int length, const QByteArray& bytes);

} // namespace platform
