// A hatch on a page is drawn as bands; drawn with pixels of one unit, the
// bands of each style cover exactly the pixels of the screen's pattern, so a
// page at any scale has the screen's lines where the screen has them.
#include "platform/gdi/HatchFill.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

using platform::gdi::hatchBands;
using platform::gdi::hatchPattern;
namespace HatchStyle = platform::gdi::HatchStyle;

namespace {

const QRect kArea(3, 5, 40, 30); // not on the pattern's grid

QImage blank()
{
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class HatchBands : public ::testing::TestWithParam<int> { };

TEST_P(HatchBands, AtOnePixelTheyCoverThePixelsOfTheScreensPattern)
{
    QImage pattern = blank();
    {
        QPainter painter(&pattern);
        painter.fillRect(kArea, QBrush(Qt::black, hatchPattern(GetParam())));
    }
    QImage bands = blank();
    {
        QPainter painter(&bands);
        QPainterPath area;
        area.addRect(kArea);
        painter.fillPath(hatchBands(GetParam(), kArea, 1).intersected(area), Qt::black);
    }
    int wrong = 0;
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            wrong += pattern.pixel(x, y) != bands.pixel(x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(bands, blank());
}

INSTANTIATE_TEST_SUITE_P(EachStyle, HatchBands,
                         ::testing::Values(HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::ForwardDiagonal,
                                           HatchStyle::BackwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross));

} // namespace
