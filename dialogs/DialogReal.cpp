/*
 * Real entry dialog: the entry, start value and bounds are read and written by parseReal and
 * formatReal, and refusalOf rejects text that is not a finite real within minimum..maximum.
 */
#include "dialogs/DialogReal.h"

#include "dialogs/RealText.h"

namespace dialogs {

namespace {

const ValueDialog::Layout realLayout {
    .size = { 474, 69 },
    .ok = { 179, 38, 50, 14 },
    .prompt = { 21, 16, 440, 13 },
    .value = { 22, 39, 101, 13 },
};

} // namespace

QString DialogReal::caption()
{
    return QStringLiteral("Enter a real value");
}

DialogReal::DialogReal(const QString& prompt, float value, float minimum, float maximum)
    : ValueDialog(caption(), realLayout, prompt, formatReal(value))
    , m_value(value)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

QString DialogReal::refusalOf(const QString& entry) const
{
    const std::optional<float> number = parseReal(entry);
    if (number && *number >= m_minimum && *number <= m_maximum)
        return {};
    return QStringLiteral("Please enter a number between %1 and %2.").arg(formatReal(m_minimum), formatReal(m_maximum));
}

void DialogReal::take(const QString& entry)
{
    // Parses without checking, so the entry must be one that refusalOf returned empty for.
    m_value = *parseReal(entry);
}

} // namespace dialogs
