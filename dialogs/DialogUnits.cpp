#include "dialogs/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace dialogs {

namespace {

// The average width of a font as dialog templates count it: the width of the
// 52 letters, averaged over pairs and rounded.
int averageCharWidth(const QFontMetrics& metrics)
{
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (alphabetWidth / 26 + 1) / 2;
}

int scaled(int units, int base, int unitsPerBase)
{
    return int(std::lround(double(units) * base / unitsPerBase));
}

} // namespace

DialogUnits::DialogUnits(const QFont& dialogFont)
{
    const QFontMetrics metrics(dialogFont);
    m_baseX = averageCharWidth(metrics);
    m_baseY = metrics.height();
}

int DialogUnits::toPixelsX(int units) const
{
    return scaled(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const
{
    return scaled(units, m_baseY, 8);
}

QSize DialogUnits::size(int width, int height) const
{
    return { toPixelsX(width), toPixelsY(height) };
}

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    return { toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height) };
}

} // namespace dialogs
