#pragma once

#include "platform/automation/AnswerQueue.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace platform {

// How a dialog takes one scripted answer: fill in its fields and press the
// button the answer names. A dialog that refuses the answer simply stays open.
using AnswerHandler = std::function<void(const ScriptAnswer&)>;

// Runs the dialog modally and returns QDialog::exec()'s result. In a scripted
// run nobody is there to answer, so the queued answers are handed to
// `answerWith` one at a time until the dialog closes; `answer cancel` presses
// Escape. A dialog still open when the queue is empty is cancelled, and the
// transcript notes it as unanswered under `caption`. In an unattended run
// (RunMode::unattended) the dialog is cancelled at once, and standard
// error says so.
int runModal(QDialog& dialog, const QString& caption, const AnswerHandler& answerWith);

// The same for a dialog that Escape cannot close. Cancelled, it would hand
// the user program an answer it can never get: a scripted `answer cancel`,
// or no answer where nobody can give one, ends the run at once
// (RunMode::endRunForWantOfAnswer) with `noCancel` as the reason.
int runModal(QDialog& dialog, const QString& caption, const QString& noCancel, const AnswerHandler& answerWith);

// True from the moment a dialog starts running until its runModal() has
// returned: a script must not go on while a dialog is still unwinding.
bool modalRunActive();

// Tells the user why an entry was refused. A scripted run has nobody to read
// a message box, so the message goes to the transcript as `refused "TEXT"`.
void refuseEntry(QWidget* owner, const QString& message);

} // namespace platform
