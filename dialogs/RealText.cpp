/*
 * Locale-free conversion between floats and text through to_chars and from_chars.
 */
#include "dialogs/RealText.h"

#include <charconv>
#include <cmath>

namespace dialogs {

QString formatReal(float value)
{
    char digits[32];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, int(end.ptr - digits));
}

std::optional<float> parseReal(const QString& text)
{
    QByteArray number = text.trimmed().toLatin1();
    // from_chars takes no leading plus, so "+1.5" becomes "1.5", while "+-2" is kept as it is and
    // fails.
    if (number.startsWith('+') && !number.startsWith("+-"))
        number.remove(0, 1);
    if (number.isEmpty())
        return std::nullopt;
    float value = 0;
    const char* end = number.constData() + number.size();
    const std::from_chars_result parsed = std::from_chars(number.constData(), end, value);
    // The whole text must be read, and inf or nan is refused.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace dialogs
