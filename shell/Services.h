#pragma once

#include "platform/ui/MessageBoxCodes.h"

#include <QString>

#include <array>

namespace shell {

// The small services behind the API: each translates the user program's
// integer codes into a platform dialog and its answer back.

// Box type 1..6, icon 1..4, default button 1..3, each numbered in the
// alphabetical order of its names; returns the button pressed, 1..7, in the
// same order (0 for none).
int messageBoxService(const QString& text, int boxType, int icon, int defaultButton);

// The three codes as the message box takes them; fatal for a code out of range.
platform::MessageBoxCodes messageBoxCodes(int boxType, int icon, int defaultButton);

// Colours as the platform knows them: red in bits 0..7, green 8..15, blue 16..23.
int colourValueFromComponents(float red, float green, float blue);
void componentsFromColourValue(int value, float& red, float& green, float& blue);

} // namespace shell
