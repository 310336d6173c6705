#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Text that the user program hands in: NUL-terminated 8-bit bytes. Valid
// UTF-8 is read as such; anything else is taken as Latin-1, the 8-bit
// character set of the programs this host was made for.
QString textFromCaller(const char* text);

// The same text, read no further than maxBytes even without a NUL.
QString textFromCaller(const char* text, int maxBytes);

// Text handed back to the user program: exactly `length` bytes, blank-padded,
// with no NUL; a longer text is cut to fit and never written past the buffer.
void copyToCaller(char* buffer, int length, const QString& text);
void copyToCaller(char* buffer, int length, const QByteArray& bytes);

} // namespace shell
