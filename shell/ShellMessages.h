#pragma once

#include <QString>

namespace shell {

// The shell's own boxes (file errors, warnings), captioned "EkAPI" and noted
// in the transcript as dialogs. Each returns the button pressed. In an
// unattended run, where nobody could answer the box, its text goes to
// standard error instead.
int showShellError(const QString& text);
int showShellWarning(const QString& text);

// Notes a modal dialog in the transcript: dialog "CAPTION" "PROMPT" -> ANSWER.
void recordDialog(const QString& caption, const QString& prompt, const QString& answer);

} // namespace shell
