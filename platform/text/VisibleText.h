#pragma once

#include <QString>

namespace platform {

// A text as a line shows it: control characters (a NUL or a carriage return
// read from a file, a line break in a message) become their visible Unicode
// pictures instead of vanishing or breaking the line, and so do the Unicode
// line and paragraph separators. Tabs stay as they are.
QString visibleText(const QString& text);

// How many characters of a text from outside (a file name, a caller's text)
// a line of the trace or of standard error shows.
inline constexpr qsizetype kShownCharacters = 200;

// Its first `longest` characters, and "…" when there were more; a cut never
// splits a character in two.
QString cutText(const QString& text, qsizetype longest = kShownCharacters);

// A text from outside as a report on standard error shows it: visible, and
// cut after kShownCharacters, so that no name can forge a line of its own,
// send the terminal an escape sequence or flood the output.
QString shownText(const QString& text);

} // namespace platform
