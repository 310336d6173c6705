#pragma once

#include <QString>

namespace dialogs {

// Notes in the transcript how a dialog ended, as
//   dialog "CAPTION" "PROMPT" -> ANSWER
// where ANSWER is what the routine hands back, or `cancel`.
void recordDialog(const QString& caption, const QString& prompt, const QString& answer);

QString cancelledAnswer();

// A text answer in double quotes, kept on one line.
QString quotedAnswer(const QString& text);

} // namespace dialogs
