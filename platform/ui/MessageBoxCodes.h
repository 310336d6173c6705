#pragma once

#include <QString>

#include <optional>

namespace platform {

// The numbers a user program gives a message box and gets back from it, each
// numbered in the alphabetical order of its names, against the platform's
// flags (MessageBox.h) and button ids.

// Box type 1..6, icon 1..4, default button 1..3; nothing for any other code.
std::optional<unsigned> boxTypeFlag(int code);
std::optional<unsigned> boxIconFlag(int code);
std::optional<unsigned> defaultButtonFlag(int code);

// The code of the button pressed, 1..7 (0 for none).
int resultCode(int buttonId);

// Notes a box that a person would have seen, in the user program's codes:
//   messagebox TYPE ICON DEFAULT "TEXT" -> RESULT
void recordMessageBox(unsigned flags, const QString& text, int buttonId);

} // namespace platform
