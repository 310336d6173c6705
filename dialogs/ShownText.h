#pragma once

#include <QString>

namespace dialogs {

// A list line as it is drawn: control characters (a NUL or a carriage return
// read from a file, say) become their visible Unicode pictures instead of
// vanishing or upsetting the list. Tabs stay as they are.
QString shownText(const QString& text);

} // namespace dialogs
