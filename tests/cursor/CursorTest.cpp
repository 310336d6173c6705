/*
 * Tests continuous cursor input on the CursorTest fixture: each test turns a mode on through
 * `continuous`, feeds mouse events with `send`, and checks what EKCURSOR recorded in deliveries()
 * and what cursor::State() holds afterwards. Expected points are written in view pixels and turned
 * into world units with worldX and worldY, so the 10000 x 7500 window from SetUp is assumed unless
 * a test sets its own. The two helpers below read the shared cursor state directly; nothing in
 * them changes it.
 */
#include "CursorFixture.h"

#include "cursor/gksBoxCursor.h"
#include "cursor/gksCircleCursor.h"
#include "cursor/gksDigitiseCursor.h"
#include "cursor/gksFixedBoxCursor.h"
#include "cursor/gksLineCursor.h"

#include <climits>
#include <cmath>

namespace {

using M = Mouse;

// The cursor of the current mode, whatever its kind.
cursor::gksCursor* currentCursor()
{
    // The mode number picks which owned cursor to return; mode 0, or any mode the switch does not
    // list, gives nullptr, so callers must check before dereferencing.
    cursor::CursorState& s = cursor::State();
    switch (s.cursorMode) {
    case 1: return s.crossHairCursor.get();
    case 2: return s.boxCursor.get();
    case 3: return s.circleCursor.get();
    case 4: return s.lineCursor.get();
    case 5: return s.fixedBoxCursor.get();
    case 6: return s.digitiseCursor.get();
    default: return nullptr;
    }
}

// True only when all six cursor pointers and cursorDC are empty, which is what switching input off
// must leave behind.
bool noCursorObjects()
{
    const cursor::CursorState& s = cursor::State();
    return !s.crossHairCursor && !s.boxCursor && !s.circleCursor && !s.lineCursor && !s.fixedBoxCursor
        && !s.digitiseCursor && !s.cursorDC;
}

} // namespace

TEST_F(CursorTest, ModesOutsideOneToSixSwitchInputOffAndEraseTheBand)
{
    // Each pass first puts a box band up, so every bad mode is tried against live state rather
    // than an already empty one.
    for (const int mode : { 7, -1, 0 }) {
        const QImage before = view.image.copy();
        continuous(2, 1);
        send({ { M::Press, 100, 100 }, { M::Move, 200, 150 } });
        // Asserting the change proves a band really went up, so the equality after the bad mode
        // shows the band was erased and not merely never drawn.
        ASSERT_NE(view.image, before);
        continuous(mode, 1);
        EXPECT_EQ(cursor::State().cursorMode, 0) << mode;
        EXPECT_TRUE(noCursorObjects()) << mode;
        EXPECT_EQ(view.image, before) << mode;
        // A full click after the bad mode must reach nobody: input is off, not left in the old box
        // mode.
        send({ { M::Press, 10, 10 }, { M::Release, 10, 10 } });
        EXPECT_TRUE(deliveries().empty()) << mode;
    }
}

TEST_F(CursorTest, SameModeAgainGivesAFreshCursorWithTheNewValue)
{
    // 1000 x 500 world units is 64 x 32 pixels at 15.625 units a pixel; the size matters to the
    // fixed box, and every kind is given the same parameters.
    const float size[2] = { 1000, 500 };
    for (int mode = 1; mode <= 6; ++mode) {
        deliveries().clear();
        continuous(mode, 1, size);
        // A press and move with no release leaves a half-made gesture in the first cursor, so the
        // checks below can tell a fresh cursor from the old one.
        send({ { M::Press, 100, 100 }, { M::Move, 120, 110 } });
        const int clearsBefore = busyClears();
        continuous(mode, 2, size);
        cursor::gksCursor* fresh = currentCursor();
        ASSERT_NE(fresh, nullptr) << mode;
        EXPECT_TRUE(fresh->points.empty()) << mode;
        EXPECT_EQ(fresh->active, 0) << mode;
        EXPECT_EQ(fresh->value, 2) << mode;
        EXPECT_EQ(fresh->notify, 1) << mode;
        // Switching to the same mode clears the busy flag exactly once.
        EXPECT_EQ(busyClears(), clearsBefore + 1) << mode;
        // The cross hair (mode 1) is the only kind that runs without cursorDC.
        EXPECT_EQ(cursor::State().cursorDC != nullptr, mode > 1) << mode;
        send({ { M::Press, 50, 60 }, { M::Move, 70, 80 }, { M::Release, 70, 80 } });
        // Exactly one delivery shows the abandoned gesture was dropped and only the full gesture
        // after the switch reached EKCURSOR, carrying the new value 2.
        ASSERT_EQ(deliveries().size(), 1u) << mode;
        EXPECT_EQ(deliveries()[0].kind, mode);
        EXPECT_EQ(deliveries()[0].value, 2);
    }
}

TEST_F(CursorTest, EachKindDeliversItsPoints)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<Mouse> events;
        std::vector<QPoint> points; // in view pixels
        float radius;
    };
    // The fixed box is 1000 x 500 world units: 64 x 32 pixels.
    const std::vector<Case> cases = {
        { "cross hair",
          1,
          { { M::Press, 100, 100 }, { M::Move, 110, 110 }, { M::Release, 120, 130 } },
          { { 120, 130 } },
          0 },
        { "box dragged up and left, corners unsorted",
          2,
          { { M::Press, 200, 200 }, { M::Move, 150, 180 }, { M::Move, 100, 150 }, { M::Release, 300, 300 } },
          { { 200, 200 }, { 100, 150 } },
          0 },
        { "line",
          4,
          { { M::Press, 10, 470 }, { M::Move, 630, 10 }, { M::Release, 0, 0 } },
          { { 10, 470 }, { 630, 10 } },
          0 },
        { "fixed box follows the mouse",
          5,
          { { M::Press, 100, 400 }, { M::Move, 110, 390 }, { M::Release, 0, 0 } },
          { { 110, 390 }, { 174, 358 } },
          0 },
        { "circle",
          3,
          { { M::Press, 320, 240 }, { M::Move, 350, 280 }, { M::Release, 0, 0 } },
          { { 320, 240 } },
          50 * 15.625f },
        { "digitise: 1 + m points",
          6,
          { { M::Press, 10, 10 },
            { M::Move, 20, 15 },
            { M::Move, 20, 15 },
            { M::Move, 5, 30 },
            { M::Move, 40, 2 },
            { M::Release, 99, 99 } },
          { { 10, 10 }, { 20, 15 }, { 20, 15 }, { 5, 30 }, { 40, 2 } },
          0 },
        // A press and a release without a move.
        { "cross hair, no move", 1, { { M::Press, 7, 9 }, { M::Release, 7, 9 } }, { { 7, 9 } }, 0 },
        { "box, no move", 2, { { M::Press, 30, 40 }, { M::Release, 30, 40 } }, { { 30, 40 }, { 30, 40 } }, 0 },
        { "line, no move", 4, { { M::Press, 30, 40 }, { M::Release, 30, 40 } }, { { 30, 40 }, { 30, 40 } }, 0 },
        { "fixed box, no move: corner right and up",
          5,
          { { M::Press, 30, 40 }, { M::Release, 30, 40 } },
          { { 30, 40 }, { 94, 8 } },
          0 },
        { "circle, no move", 3, { { M::Press, 30, 40 }, { M::Release, 30, 40 } }, { { 30, 40 } }, 0 },
        { "digitise, no move", 6, { { M::Press, 30, 40 }, { M::Release, 30, 40 } }, { { 30, 40 } }, 0 },
        // Moves and releases with the button up do nothing.
        { "box ignores input before its press",
          2,
          { { M::Move, 5, 5 }, { M::Release, 5, 5 }, { M::Press, 60, 60 }, { M::Move, 61, 62 }, { M::Release, 0, 0 } },
          { { 60, 60 }, { 61, 62 } },
          0 },
        // Input beyond the view (a drag that left the window, a press a
        // script sent anywhere) lands on the view's nearest edge.
        { "cross hair released over the menu bar",
          1,
          { { M::Press, 100, 100 }, { M::Release, 120, -16 } },
          { { 120, 0 } },
          0 },
        { "box dragged beyond the window",
          2,
          { { M::Press, 200, 200 }, { M::Move, 5000, -300 }, { M::Release, 5000, -300 } },
          { { 200, 200 }, { 639, 0 } },
          0 },
        { "line pressed at the ends of the int range",
          4,
          { { M::Press, INT_MIN, INT_MAX }, { M::Move, INT_MAX, INT_MIN }, { M::Release, 0, 0 } },
          { { 0, 479 }, { 639, 0 } },
          0 },
        { "circle centred beyond the view",
          3,
          { { M::Press, INT_MAX, INT_MAX }, { M::Move, 0, 0 }, { M::Release, 0, 0 } },
          { { 639, 479 } },
          float(std::hypot(639 * 15.625, 479 * 15.625)) },
        // The pointer's corner lands on the edge; the other stays where the
        // box's fixed size puts it.
        { "fixed box pressed beyond the view",
          5,
          { { M::Press, INT_MAX, INT_MIN }, { M::Release, INT_MAX, INT_MIN } },
          { { 639, 0 }, { 703, -32 } },
          0 },
        { "digitise beyond the edges",
          6,
          { { M::Press, 10, 10 }, { M::Move, -20, 500 }, { M::Move, 700, 5 }, { M::Release, 0, 0 } },
          { { 10, 10 }, { 0, 479 }, { 639, 5 } },
          0 },
    };
    // Fixed-box trace: press at (100, 400), move to (110, 390); the second corner is 64 pixels
    // right and 32 up, (174, 358); clamped at (639, 0) it becomes (703, -32).
    const float size[2] = { 1000, 500 };
    for (const Case& c : cases) {
        deliveries().clear();
        // Value 11 is handed to every kind and must come back unchanged in its delivery.
        continuous(c.mode, 11, size);
        send(c.events);
        ASSERT_EQ(deliveries().size(), 1u) << c.name;
        const Delivery& d = deliveries()[0];
        EXPECT_EQ(d.kind, c.mode) << c.name;
        EXPECT_EQ(d.value, 11) << c.name;
        // Only the circle has a radius: (320, 240) to (350, 280) is 30 by 40 pixels, 50 pixels, so
        // 781.25 world units.
        EXPECT_FLOAT_EQ(d.radius, c.radius) << c.name;
        // One point for the cross hair and circle, two corners for box, line and fixed box, and
        // the press plus each move for digitise, duplicates included.
        ASSERT_EQ(d.n, int(c.points.size())) << c.name;
        for (int i = 0; i < d.n; ++i) {
            // Compared in world units, for example pixel (120, 130) is x 1875 and y (481 - 130) x
            // 15.625 = 5484.375.
            EXPECT_FLOAT_EQ(d.xs[i], worldX(c.points[i].x())) << c.name << " point " << i;
            EXPECT_FLOAT_EQ(d.ys[i], worldY(c.points[i].y())) << c.name << " point " << i;
        }
    }
}

// A release with no press since the last input (the press went elsewhere)
// adds its point to those of the last input, and both are delivered.
TEST_F(CursorTest, CrossHairReleaseWithoutPressKeepsTheLastInput)
{
    continuous(1, 0);
    // The first press and release give delivery 0; the second release has no press of its own, so
    // delivery 1 carries the first point again plus (30, 40).
    send({ { M::Press, 10, 20 }, { M::Release, 10, 20 }, { M::Release, 30, 40 } });
    ASSERT_EQ(deliveries().size(), 2u);
    const Delivery& d = deliveries()[1];
    ASSERT_EQ(d.n, 2);
    EXPECT_EQ((std::vector<float> { d.xs[0], d.ys[0], d.xs[1], d.ys[1] }),
              (std::vector<float> { worldX(10), worldY(20), worldX(30), worldY(40) }));
}

TEST_F(CursorTest, CircleRadiusIsTheWorldDistanceWhenScalesDiffer)
{
    // x stretched: 20000 world units across, 7500 up.
    const int t = 1;
    const float zero = 0, width = 20000, height = 7500;
    // World x now spans 0 to 20000 over 640 pixels, 31.25 units a pixel, while y stays at 15.625,
    // so a 30 by 40 pixel move gives hypot(937.5, 625) rather than 50 pixels scaled.
    eksetwindow(&t, &zero, &width, &zero, &height);
    continuous(3, 0);
    send({ { M::Press, 100, 100 }, { M::Move, 130, 140 }, { M::Release, 0, 0 } });
    ASSERT_EQ(deliveries().size(), 1u);
    EXPECT_FLOAT_EQ(deliveries()[0].radius, float(std::hypot(30 * 31.25, 40 * 15.625)));
}

TEST_F(CursorTest, FixedBoxPixelSizeIsFixedAtCreation)
{
    const float size[2] = { -1000, 500 }; // a negative width places the box to the left
    continuous(5, 0, size);
    const int t = 1;
    const float zero = 0, width = 5000, height = 7500;
    // Under this 5000-wide window a pixel is 7.8125 units across; the checks below still expect
    // the pixel size worked out under the 10000-wide window the box was made in.
    eksetwindow(&t, &zero, &width, &zero, &height);
    send({ { M::Press, 300, 300 }, { M::Release, 300, 300 } });
    ASSERT_EQ(deliveries().size(), 1u);
    const auto* box = cursor::State().fixedBoxCursor.get();
    EXPECT_EQ(box->widthPixels, -63); // trunc(-64 + 0.5)
    // 500 / 15.625 = 32, plus 0.5 is 32.5, truncated to 32.
    EXPECT_EQ(box->heightPixels, 32);
}

TEST_F(CursorTest, UserRoutineKeepsItsSixthArgumentForTheNextInput)
{
    // The routine writes 7 over 42 through the sixth argument; the second delivery shows the
    // cursor kept the written value for its next input.
    onCursor() = [](int*, float*, int* value) {
        if (*value == 42)
            *value = 7;
    };
    continuous(3, 42);
    for (int i = 0; i < 2; ++i)
        send({ { M::Press, 100, 100 }, { M::Move, 110, 100 }, { M::Release, 0, 0 } });
    ASSERT_EQ(deliveries().size(), 2u);
    EXPECT_EQ(deliveries()[0].value, 42);
    EXPECT_EQ(deliveries()[1].value, 7);
}

// Under AddressSanitizer these fail loudly if anything touches the cursor
// that the user routine destroyed.
TEST_F(CursorTest, UserRoutineMaySwitchCursorsAndStillWriteItsArguments)
{
    struct Case {
        const char* name;
        std::function<void()> action;
        int modeAfter;
    };
    const std::vector<Case> cases = {
        { "off", [] { continuous(0, 0); }, 0 },
        { "same mode again", [] { continuous(2, 3); }, 2 },
        { "another kind", [] { continuous(6, 3); }, 6 },
        { "a locator",
          [this] {
              // The locator runs inside EKCURSOR and takes this queued click through the view's
              // waitForInput.
              view.input = { { M::Press, 5, 5 }, { M::Release, 5, 5 } };
              const int ws = 1;
              float x = 0, y = 0;
              eklocatepoint(&ws, &x, &y);
              EXPECT_FLOAT_EQ(x, worldX(5));
          },
          0 },
    };
    for (const Case& c : cases) {
        deliveries().clear();
        // The action may destroy the box that is delivering, and the routine then writes all three
        // arguments; the test checks those writes land on nothing that was freed.
        onCursor() = [&c](int* kind, float* radius, int* value) {
            c.action();
            *kind = 0;
            *radius = 1;
            *value = 5;
        };
        // Every case starts from a box with value 9, so value 3 can only come from the action's
        // own mode change.
        continuous(2, 9);
        send({ { M::Press, 100, 100 }, { M::Move, 120, 130 }, { M::Release, 0, 0 } });
        onCursor() = nullptr;
        ASSERT_EQ(deliveries().size(), 1u) << c.name;
        EXPECT_EQ(cursor::State().cursorMode, c.modeAfter) << c.name;
        // Off and the locator both leave mode 0 and no cursor, so only the same-mode and
        // other-kind cases check the new cursor.
        if (cursor::gksCursor* now = currentCursor()) {
            // 3 is the value the action gave the new cursor, not the 5 the routine wrote after it,
            // so those writes did not reach the replacement.
            EXPECT_EQ(now->value, 3) << c.name;
            EXPECT_EQ(now->kind, c.modeAfter) << c.name;
        }
    }
}

TEST_F(CursorTest, CloseGksSwitchesCursorInputOff)
{
    continuous(4, 0);
    // Closing GKS must leave the same empty state as mode 0.
    ekclosegks();
    EXPECT_EQ(cursor::State().cursorMode, 0);
    EXPECT_TRUE(noCursorObjects());
}
