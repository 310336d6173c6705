/*
 * Tests the mapping from world coordinates through a window and a viewport to device pixels. The
 * first group builds a Transformation directly and checks how the drawing area is fitted, how
 * points round, how the inverse behaves, mirroring, the clip region, start values, and degenerate
 * or huge input. The second group goes through the API entry points on a kernel fixture, where a
 * paint pass sets the drawing area. Coordinates count from the top in the transformation itself
 * and from the bottom in ekworldtodevice.
 */
#include "KernelFixture.h"

#include <cmath>
#include <limits>

using platform::gdi::DeviceRect;

namespace {

using gks::Transformation;

// The mapping after a screen pass over a client area of the given size.
Transformation mappingFor(int clientWidth, int clientHeight, gks::Limits window, gks::Limits viewport, int clipping = 0)
{
    Transformation t;
    t.SetDrawingArea(0, 0, clientWidth, clientHeight);
    t.window = window;
    t.viewport = viewport;
    t.clipping = clipping;
    // The limits and the clipping flag are assigned before this call because the coefficients used
    // by the mapping functions are derived from them here.
    t.ComputeTransformation();
    return t;
}

// A window of 10000 by 7500 world units has the 4:3 ratio of the drawing area, so with the full
// normalised viewport one world unit is 640 / 10000 = 0.064 pixel across.
const gks::Limits kTenThousand { 0, 10000, 0, 7500 };

TEST(DrawingArea, FitsTheLargestRectangleOfRatioThreeQuarters)
{
    struct Case {
        int clientWidth, clientHeight, width, height;
    };
    // The cases fit this rule: the limiting side becomes the client size plus one, and the other
    // side is that times 4/3 or 3/4, rounded. For 800 by 400 the height is 401 and the width is
    // 401 * 4/3 = 534.67, which rounds to 535.
    const Case cases[] = {
        { 640, 480, 641, 481 },
        { 800, 400, 535, 401 },
        { 300, 600, 301, 226 },
        { 0, 0, 1, 1 }, // a minimised view still has a drawable pixel
    };
    for (const Case& c : cases) {
        Transformation t;
        t.SetDrawingArea(0, 0, c.clientWidth, c.clientHeight);
        EXPECT_EQ(t.drawingWidth(), c.width) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(t.drawingHeight(), c.height) << c.clientWidth << "x" << c.clientHeight;
    }
}

TEST(Mapping, WorldPointsLandOnTheirPixels)
{
    const Transformation t = mappingFor(640, 480, kTenThousand, gks::kNormalisedSpace);
    struct Case {
        float x, y;
        int dx, dy;
    };
    // In y, 1000 units is 1000 * 480 / 7500 = 64 pixels, counted down from 480, which gives 416.
    const Case cases[] = {
        { 0, 0, 0, 480 },         { 10000, 7500, 640, 0 }, { 5000, 3750, 320, 240 },
        { 2000, 1000, 128, 416 }, { -1, -1, 0, 480 }, // rnd(-0.064) is 0: rounding is toward zero after adding a half
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.worldToDeviceX(c.x), c.dx) << c.x;
        EXPECT_EQ(t.worldToDeviceY(c.y), c.dy) << c.y;
    }
}

// The inverse does not undo the half pixel that the forward y mapping takes
// off before truncating, so y may be off by up to one and a half pixels.
TEST(Mapping, InverseStaysWithinAPixel)
{
    // A viewport smaller than the full space makes a world unit smaller than at full scale, so
    // each tolerance is expressed in world units per pixel.
    const Transformation t = mappingFor(640, 480, kTenThousand, gks::Limits { 0.1f, 0.9f, 0.1f, 0.6f });
    const auto [pixelsPerUnitX, pixelsPerUnitY] = t.deviceUnitsPerWorldUnit();
    for (float x : { 0.0f, 123.0f, 4567.0f, 9999.0f })
        EXPECT_LT(std::abs(t.deviceToWorldX(t.worldToDeviceX(x)) - x), 1.0f / pixelsPerUnitX) << x;
    for (float y : { 0.0f, 77.0f, 3333.0f, 7499.0f })
        EXPECT_LT(std::abs(t.deviceToWorldY(t.worldToDeviceY(y)) - y), 1.5f / pixelsPerUnitY) << y;
}

TEST(Mapping, ReversedWindowMirrors)
{
    // With the limits swapped, x counts from the right: 2000 lies 8000 units from 10000, and 8000
    // * 0.064 = 512.
    const Transformation t = mappingFor(640, 480, gks::Limits { 10000, 0, 0, 7500 }, gks::kNormalisedSpace);
    EXPECT_EQ(t.worldToDeviceX(10000), 0);
    EXPECT_EQ(t.worldToDeviceX(0), 640);
    EXPECT_EQ(t.worldToDeviceX(2000), 512);
}

TEST(Mapping, ClipRegionIsTheViewportInPixels)
{
    // Clipping is asked for with flag 1, and the region is the viewport's rectangle in device
    // pixels.
    const Transformation clipped = mappingFor(640, 480, kTenThousand, gks::Limits { 0.1f, 0.9f, 0.1f, 0.6f }, 1);
    ASSERT_TRUE(clipped.clipRegion());
    EXPECT_EQ(*clipped.clipRegion(), (DeviceRect { 64, 97, 576, 417 }));

    // A viewport given with its limits reversed yields the same ordered rectangle.
    const Transformation mirrored = mappingFor(640, 480, kTenThousand, gks::Limits { 0.9f, 0.1f, 0.6f, 0.1f }, 1);
    ASSERT_TRUE(mirrored.clipRegion());
    EXPECT_EQ(*mirrored.clipRegion(), (DeviceRect { 64, 97, 576, 417 }));

    // Only flag 1 clips; 0, 2 and -1 leave no region.
    for (int flag : { 0, 2, -1 })
        EXPECT_FALSE(mappingFor(640, 480, kTenThousand, gks::Limits { 0.1f, 0.9f, 0.1f, 0.6f }, flag).clipRegion())
            << flag;
}

TEST(Mapping, UsesStartValuesBeforeTheFirstComputation)
{
    const Transformation t;
    EXPECT_EQ(t.drawingWidth(), 640);
    EXPECT_EQ(t.drawingHeight(), 480);
    // kx = 1, sx = 1: normalised x maps to itself; flipHeight 479.
    EXPECT_EQ(t.worldToDeviceX(100), 100);
    EXPECT_EQ(t.worldToDeviceY(0), 478); // trunc(479 - 0.5)
}

TEST(Mapping, DegenerateWindowOrViewportKeepsThePreviousCoefficients)
{
    Transformation t = mappingFor(640, 480, kTenThousand, gks::kNormalisedSpace);
    const gks::Coefficients before = t.coefficients();
    // Each window has a zero-width side or a non-finite limit, so no scale can be derived from it.
    // The mapping must keep working with the old scale, where 2000 still lands on 128.
    const gks::Limits degenerate[] = {
        { 5, 5, 0, 7500 },
        { 0, 10000, 3, 3 },
        { 0, std::numeric_limits<float>::quiet_NaN(), 0, 1 },
        { 0, std::numeric_limits<float>::infinity(), 0, 1 },
    };
    for (const gks::Limits& window : degenerate) {
        t.window = window;
        t.ComputeTransformation();
        EXPECT_EQ(t.coefficients().kx, before.kx);
        EXPECT_EQ(t.coefficients().ky, before.ky);
        EXPECT_EQ(t.worldToDeviceX(2000), 128);
    }
    t.window = kTenThousand;
    // A zero-width viewport must likewise leave the coefficients alone and keep the inverse
    // finite, with no division by zero.
    t.viewport = gks::Limits { 0.5f, 0.5f, 0, 0.75f };
    t.ComputeTransformation();
    EXPECT_EQ(t.coefficients().kx, before.kx);
    EXPECT_TRUE(std::isfinite(t.deviceToWorldX(100)));
}

TEST(Mapping, HugeAndNaNCoordinatesAreClampedNotOverflowed)
{
    const Transformation t = mappingFor(640, 480, kTenThousand, gks::kNormalisedSpace);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Out-of-range results are clamped to this limit instead of overflowing the int conversion.
    const int limit = int(gks::kDeviceCoordinateLimit);
    EXPECT_EQ(t.worldToDeviceX(1e30f), limit);
    EXPECT_EQ(t.worldToDeviceX(-1e30f), -limit);
    EXPECT_EQ(t.worldToDeviceX(inf), limit);
    // y is flipped, so a huge positive y clamps to the negative limit.
    EXPECT_EQ(t.worldToDeviceY(1e30f), -limit);
    // For NaN only the magnitude is fixed; the sign it clamps to is not checked.
    EXPECT_EQ(std::abs(t.worldToDeviceX(nan)), limit);
    EXPECT_EQ(std::abs(t.worldToDeviceY(nan)), limit);
}

// The API side: recording a window changes the mapping at once, for every
// segment; ekactivateworkstation moves the window origin until the next
// computation; ekworldtodevice counts y from the bottom.
class MappingApiTest : public KernelTest { };

TEST_F(MappingApiTest, WindowAndViewportRecomputeAtOnce)
{
    // The paint pass sets the drawing area from the client size; the fixture's view gives 641 by
    // 481 here.
    view.paint(); // fits the drawing area: 641 x 481
    useTenThousandWindow();
    const short n = 2;
    const float xs[2] = { 2000, 10000 }, ys[2] = { 1000, 7500 };
    short ixs[2] = {}, iys[2] = {};
    ekworldtodevice(&n, xs, ys, ixs, iys);
    EXPECT_EQ(ixs[0], 128);
    // The API counts y from the bottom of the 481-pixel area, so the 416 from the top becomes 481
    // - 416 = 65.
    EXPECT_EQ(iys[0], 481 - 416);
    EXPECT_EQ(ixs[1], 640);
    EXPECT_EQ(iys[1], 481);
}

TEST_F(MappingApiTest, ActivatingTheWorkstationMovesTheWindowOriginToZero)
{
    view.paint();
    setViewport(0, 1, 0, 0.75f);
    setWindow(1000, 11000, 0, 7500);
    // This reference is to the shared kernel state, so each read after an API call sees the
    // mapping as that call left it.
    const gks::Transformation& mapping = gks::State().mapping;
    EXPECT_EQ(mapping.worldToDeviceX(1000), 0);
    const int ws = 1;
    // After activation, the window origin counts as 0, so x = 1000 lies 1000 * 0.064 = 64 pixels
    // in.
    ekactivateworkstation(&ws);
    EXPECT_EQ(mapping.worldToDeviceX(1000), 64);
    // Setting the window again recomputes the mapping and removes the shift.
    setWindow(1000, 11000, 0, 7500);
    EXPECT_EQ(mapping.worldToDeviceX(1000), 0);
}

TEST_F(MappingApiTest, WorldToDeviceWithNoPointsWritesNothing)
{
    short ixs[1] = { -7 }, iys[1] = { -7 };
    const float xs[1] = { 1 }, ys[1] = { 1 };
    // A point count of zero or less must leave the output arrays untouched.
    for (short n : { short(0), short(-3) }) {
        ekworldtodevice(&n, xs, ys, ixs, iys);
        EXPECT_EQ(ixs[0], -7);
        EXPECT_EQ(iys[0], -7);
    }
}

TEST_F(MappingApiTest, InquireDisplayReportsTheDrawingArea)
{
    int width = 0, height = 0, colours = 0;
    // Before any paint the start values of 640 by 480 are reported.
    ekinqdisplay(&width, &height, &colours);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(colours, 256);
    view.paint();
    ekinqdisplay(&width, &height, &colours);
    EXPECT_EQ(width, 641);
    EXPECT_EQ(height, 481);
}

} // namespace
