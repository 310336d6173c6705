/*
 * Tests the waiting locators and ekdigitise on the CursorTest fixture. Before each call a test
 * puts its mouse input in view.input; the locator's wait goes through
 * BandWorkstation::waitForInput, which sends queued events only while the locator still waits, so
 * a locator with an empty queue returns at once. Each test checks the returned world values, that
 * the locator leaves mode 0 with cursorDone set, that its band is gone from the image and that
 * EKCURSOR was never called.
 */
#include "CursorFixture.h"

namespace {

using M = Mouse;
// Workstation number passed by address to every locator, as the FORTRAN-style interface takes all
// arguments by pointer.
const int ws = 1;

} // namespace

using LocatorTest = CursorTest;

TEST_F(LocatorTest, EachLocatorReturnsItsInputAndEndsTheMode)
{
    struct Case {
        const char* name;
        std::deque<Mouse> input;
        std::function<std::vector<float>()> locate;
        std::vector<float> expected;
        int resultCount;
    };
    // resultCount is 1 for the point and circle and 2 for the two-corner kinds.
    const std::vector<Case> cases = {
        { "point",
          { { M::Move, 1, 1 }, { M::Press, 64, 48 }, { M::Release, 64, 48 } },
          [] {
              float x = 0, y = 0;
              eklocatepoint(&ws, &x, &y);
              return std::vector<float> { x, y };
          },
          { worldX(64), worldY(48) },
          1 },
        { "box",
          { { M::Press, 200, 200 }, { M::Move, 100, 300 }, { M::Release, 0, 0 } },
          [] {
              float v[4] = {};
              eklocatebox(&ws, &v[0], &v[1], &v[2], &v[3]);
              return std::vector<float>(v, v + 4);
          },
          { worldX(200), worldY(200), worldX(100), worldY(300) },
          2 },
        { "circle",
          { { M::Press, 320, 240 }, { M::Move, 320, 200 }, { M::Release, 0, 0 } },
          [] {
              float v[3] = {};
              eklocatecircle(&ws, &v[0], &v[1], &v[2]);
              return std::vector<float>(v, v + 3);
          },
          { worldX(320), worldY(240), 40 * 15.625f },
          1 },
        { "line",
          { { M::Press, 1, 2 }, { M::Move, 3, 4 }, { M::Release, 0, 0 } },
          [] {
              float v[4] = {};
              eklocateline(&ws, &v[0], &v[1], &v[2], &v[3]);
              return std::vector<float>(v, v + 4);
          },
          { worldX(1), worldY(2), worldX(3), worldY(4) },
          2 },
        // Corners (5000, 5000) and (2000, 1000): 3000 x 4000 world units, 192 x 256 pixels.
        { "fixed box",
          { { M::Press, 100, 400 }, { M::Release, 100, 400 } },
          [] {
              // The arguments give the box's size on input and are overwritten with the located
              // corners: pressed at (100, 400), the other corner is 192 right and 256 up, (292,
              // 144).
              float v[4] = { 5000, 5000, 2000, 1000 };
              eklocatefixedbox(&ws, &v[0], &v[1], &v[2], &v[3]);
              return std::vector<float>(v, v + 4);
          },
          { worldX(100), worldY(400), worldX(292), worldY(144) },
          2 },
    };
    for (const Case& c : cases) {
        // Replacing the queue per case keeps any event left over from one locator out of the next.
        view.input = c.input;
        const QImage before = view.image.copy();
        const std::vector<float> got = c.locate();
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.name << " value " << i;
        const cursor::CursorState& s = cursor::State();
        EXPECT_EQ(s.cursorMode, 0) << c.name;
        // cursorDone is set only once a locator has finished.
        EXPECT_EQ(s.cursorDone, 1) << c.name;
        EXPECT_EQ(s.resultCount, c.resultCount) << c.name;
        EXPECT_EQ(s.resultX.size(), std::size_t(c.resultCount)) << c.name;
        // An unchanged image shows the locator took its band down before returning.
        EXPECT_EQ(view.image, before) << c.name;
        EXPECT_TRUE(deliveries().empty()) << c.name;
    }
}

TEST_F(LocatorTest, DigitiseKeepsTheFirstMaxnPoints)
{
    struct Case {
        int maxn;
        int kept;
    };
    // Five points: the press and four moves.
    for (const Case& c : std::vector<Case> { { 0, 0 }, { -3, 0 }, { 2, 2 }, { 5, 5 }, { 100, 5 } }) {
        view.input = { { M::Press, 10, 10 }, { M::Move, 11, 10 }, { M::Move, 12, 10 },
                       { M::Move, 13, 10 },  { M::Move, 14, 10 }, { M::Release, 99, 99 } };
        // Entries past the kept count stay -1, which shows nothing is written beyond maxn.
        std::vector<float> xs(8, -1.0f), ys(8, -1.0f);
        // -7 is overwritten in every case, including maxn 0 and -3 where nothing is kept.
        int n = -7;
        const int result = ekdigitise(&ws, xs.data(), ys.data(), &c.maxn, &n);
        EXPECT_EQ(result, c.kept) << c.maxn;
        EXPECT_EQ(n, c.kept) << c.maxn;
        for (int i = 0; i < 8; ++i) {
            EXPECT_FLOAT_EQ(xs[i], i < c.kept ? worldX(10 + i) : -1.0f) << c.maxn << " point " << i;
            EXPECT_FLOAT_EQ(ys[i], i < c.kept ? worldY(10) : -1.0f) << c.maxn << " point " << i;
        }
        // resultCount counts all five inputs whatever maxn is; only the copy to the arguments is
        // cut short.
        EXPECT_EQ(cursor::State().resultCount, 5);
    }
}

TEST_F(LocatorTest, LocatorReplacesContinuousModeAndLeavesInputOff)
{
    continuous(2, 5);
    const QImage before = view.image.copy();
    // The press and move leave a box band up and a gesture in progress when the locator starts.
    send({ { M::Press, 100, 100 }, { M::Move, 150, 150 } }); // a band is up
    view.input = { { M::Press, 20, 30 }, { M::Release, 20, 30 } };
    float x = 0, y = 0;
    eklocatepoint(&ws, &x, &y);
    EXPECT_FLOAT_EQ(x, worldX(20));
    EXPECT_FLOAT_EQ(y, worldY(30));
    EXPECT_TRUE(deliveries().empty());
    EXPECT_EQ(cursor::State().cursorMode, 0);
    EXPECT_EQ(view.image, before); // the continuous band went with its cursor
    // After the locator no continuous mode remains, so a full gesture delivers nothing.
    send({ { M::Press, 100, 100 }, { M::Move, 150, 150 }, { M::Release, 150, 150 } });
    EXPECT_TRUE(deliveries().empty());
}

TEST_F(LocatorTest, CursorDoneIsClearedByEveryModeChangeAndSetByAFinishedLocator)
{
    EXPECT_EQ(cursor::State().cursorDone, 1); // at program start
    continuous(1, 0);
    EXPECT_EQ(cursor::State().cursorDone, 0);
    send({ { M::Press, 1, 1 }, { M::Release, 1, 1 } }); // continuous input leaves it alone
    EXPECT_EQ(cursor::State().cursorDone, 0);
    view.input = { { M::Press, 1, 1 }, { M::Release, 1, 1 } };
    float x, y;
    // x and y may be left uninitialised because the queued click always answers this locator.
    eklocatepoint(&ws, &x, &y);
    EXPECT_EQ(cursor::State().cursorDone, 1);
    continuous(0, 0);
    EXPECT_EQ(cursor::State().cursorDone, 0);
}

TEST_F(LocatorTest, ViewWithoutInputLeavesTheArgumentsAndEndsTheMode)
{
    // With view.input empty the wait ends at once, so the arguments keep these values.
    float v[4] = { 1, 2, 3, 4 };
    eklocatebox(&ws, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<float>(v, v + 4), (std::vector<float> { 1, 2, 3, 4 }));
    EXPECT_EQ(cursor::State().cursorMode, 0);
}
