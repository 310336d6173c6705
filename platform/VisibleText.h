#pragma once

#include <QString>

namespace platform {

// A text as a line shows it: control characters (a NUL or a carriage return
// read from a file, a line break in a message) become their visible Unicode
// pictures instead of vanishing or breaking the line, and so do the Unicode
// line and paragraph separators. Tabs stay as they are.
QString visibleText(const QString& text);

} // namespace platform
