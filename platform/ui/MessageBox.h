#pragma once

#include "platform/ui/MessageBoxCodes.h"

#include <QString>

class QWidget;

namespace platform {

namespace id {
enum Button : int { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// The button's name as a script writes it ("OK", "Cancel", ...), and the
// button of a name in any case (id::None for no button).
QString buttonName(int buttonId);
int buttonNamed(const QString& name);

// Shows a modal message box and returns the id of the button pressed. Escape
// and the close box mean Cancel where the box has one, OK in an OK box, and
// nothing otherwise: a Yes/No or Abort/Retry/Ignore box stays up until one of
// its buttons is pressed. In a scripted run the box takes `answer button NAME`
// or `answer cancel` from the queue. An answer naming no button of the box
// (or not a button at all) is a script error, and the box waits for the next
// answer; an unanswered box is closed as Escape would close it. A box that
// Escape cannot end never returns id::None: where it would (`answer cancel`,
// or no answer where nobody can give one) the run ends instead.
int messageBox(QWidget* owner, const QString& caption, const QString& text, const MessageBoxCodes& codes);

} // namespace platform
