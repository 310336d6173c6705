/*
 * Integer entry dialog: the entry is shown in a fixed layout, refusalOf returns a message for text
 * that is not an integer within the bounds, and take keeps the accepted number.
 */
#include "dialogs/DialogInteger.h"

#include <limits>
#include <optional>

namespace dialogs {

namespace {

const ValueDialog::Layout integerLayout {
    .size = { 496, 50 },
    .ok = { 227, 27, 50, 14 },
    .prompt = { 7, 7, 477, 12 },
    .value = { 21, 25, 46, 12 },
};

std::optional<int> parseInteger(const QString& entry)
{
    bool ok = false;
    // Read as a long long, so "3000000000" parses and then fails the int bounds; surrounding
    // spaces are dropped first.
    const qlonglong number = entry.trimmed().toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

} // namespace

QString DialogInteger::caption()
{
    return QStringLiteral("Enter an integer value");
}

DialogInteger::DialogInteger(const QString& prompt, int value, int minimum, int maximum)
    : ValueDialog(caption(), integerLayout, prompt, QString::number(value))
    , m_value(value)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

QString DialogInteger::refusalOf(const QString& entry) const
{
    const std::optional<int> number = parseInteger(entry);
    if (number && *number >= m_minimum && *number <= m_maximum)
        return {};
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(m_minimum).arg(m_maximum);
}

void DialogInteger::take(const QString& entry)
{
    // Parses without checking, so the entry must be one that refusalOf returned empty for.
    m_value = *parseInteger(entry);
}

} // namespace dialogs
