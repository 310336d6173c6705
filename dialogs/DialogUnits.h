#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace dialogs {

// Turns the dialog units of a dialog template into pixels. A horizontal unit
// is a quarter of the dialog font's average character width, a vertical unit
// an eighth of its height, so a template keeps its proportions in any font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& dialogFont);

    QSize size(int width, int height) const;
    QRect rect(int x, int y, int width, int height) const;

private:
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;

    int m_baseX;
    int m_baseY;
};

} // namespace dialogs
