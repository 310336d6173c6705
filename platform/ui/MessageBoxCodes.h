#pragma once

#include <QString>

namespace platform {

// The numbers a user program gives a message box and gets back from it, each
// numbered in the alphabetical order of its names.
namespace box {
enum Type : int { AbortRetryIgnore = 1, Ok, OkCancel, RetryCancel, YesNo, YesNoCancel };
enum Icon : int { Exclamation = 1, Information, Question, Stop };
} // namespace box

// The three codes of a box: its type 1..6, its icon 1..4 and its default
// button 1..3 (counted from the left).
struct MessageBoxCodes {
    int type = box::Ok;
    int icon = box::Information;
    int defaultButton = 1;
};

bool isBoxType(int code);
bool isBoxIcon(int code);
bool isDefaultButton(int code);

// The code of the button pressed, 1..7 (0 for none).
int resultCode(int buttonId);

// Notes a box that a person would have seen, in the user program's codes:
//   messagebox TYPE ICON DEFAULT "TEXT" -> RESULT
void recordMessageBox(const MessageBoxCodes& codes, const QString& text, int buttonId);

} // namespace platform
