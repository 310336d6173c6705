// The edges of the ranges the kernel checks are inside them; a value beyond
// either edge ends the program (tests/fatal).
#include "KernelFixture.h"

namespace {

class AcceptedRangeTest : public KernelTest { };

TEST_F(AcceptedRangeTest, LimitsOfTheAcceptedRangesAreAccepted)
{
    selectSegment(100);
    EXPECT_EQ(gks::State().currentSegment, 100);
    const int precision = 2;
    for (int font : { 1, 10 }) {
        eksettextfont(&font, &precision);
        ekdefinefont("Arial Bold", &font);
        EXPECT_EQ(gks::State().attributes.textFont, font);
    }
}

} // namespace
