#pragma once

#include <QString>

#include <optional>

namespace dialogs {

// Real numbers as the user reads and types them: always with a decimal
// point, whatever the desktop's locale, and in the fewest digits that still
// give back the same 32-bit value.
QString formatReal(float value);

// A finite 32-bit real, or nothing for text that is not one.
std::optional<float> parseReal(const QString& text);

} // namespace dialogs
