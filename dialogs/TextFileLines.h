#pragma once

#include "platform/text/CallerText.h"

#include <QStringList>

#include <optional>

namespace dialogs {

// Which characters come off the end of each piece of a file: the list box
// drops carriage returns, line feeds and blanks; the viewer keeps carriage
// returns and drops only line feeds and blanks.
enum class TrimRule { ListBox, Viewer };

// The lines of a text file as the list dialogs show them. The file is read in
// text mode in pieces of at most 99 characters, each up to and including its
// line end, so a longer line arrives as several pieces and each piece is one
// line here.
struct TextFileLines {
    QStringList lines;
    // How the file was written, so that a chosen line goes back to the user
    // program as the very bytes it came from.
    platform::CallerEncoding encoding = platform::CallerEncoding::Utf8;

    QByteArray bytesOf(qsizetype line) const;
};

// Longest piece, in characters, that one read takes.
inline constexpr int kLongestPiece = 99;

// Only the start of a huge file is listed, so that no file, however large,
// can keep the dialog from opening.
inline constexpr qint64 kMostBytesListed = 16 * 1024 * 1024;

// Nothing when the file cannot be opened or read; only regular files are
// read, so a device or a pipe cannot block the program.
std::optional<TextFileLines> readTextFileLines(const char* fileName, TrimRule rule);

} // namespace dialogs
