/*
 * Provokes each fatal argument error in a gtest death test, so the wrong call runs in a child
 * process while the parent matches the child's standard error and exit status. Each case pairs the
 * message with the line naming the routine and the refused value. A second test checks that the
 * values at the edges of the checked ranges are accepted.
 */
#include "KernelFixture.h"

#include <functional>
#include <string>

namespace {

// A fatal API error prints its message, then the routine and the value it
// refused, and ends the process with a non-zero status; these run in a child
// process.
bool exitedWithFailure(int status)
{
    // True only for a normal exit with a non-zero status; a child ended by a signal does not pass.
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

class FatalMessageTest : public KernelTest {};

TEST_F(FatalMessageTest, RejectedArgumentsEndTheProgramWithTheirMessage)
{
    struct Case {
        const char* message;
        const char* refused; // the line after the message; none for a drawing pass
        std::function<void()> call;
    };
    // Handle 1 names a marker here, so updating it as a line is refused although the number
    // exists.
    auto recordMarkerThenUpdateAsLine = [] {
        const int marker = polymarker({0.5f}, {0.5f});
        const int type = 1, width = 1, colour = 1;
        ekupdateline(&marker, &type, &width, &colour);
    };
    // The child first records one polyline, so 0, -1 and 2 each name no line in the segment.
    auto updateLineHandle = [](int handle) {
        return [handle] {
            polyline({0, 1}, {0, 1});
            const int type = 1, width = 1, colour = 1;
            ekupdateline(&handle, &type, &width, &colour);
        };
    };
    // The handle is refused once another segment is selected, so a handle counts only in the
    // segment that returned it.
    auto handleFromAnotherSegment = [] {
        const int line = polyline({0, 1}, {0, 1});
        selectSegment(2);
        const int type = 1, width = 1, colour = 1;
        ekupdateline(&line, &type, &width, &colour);
    };
    auto updateMarker = [] {
        const int line = polyline({0, 1}, {0, 1});
        const float size = 1;
        const int colour = 1;
        ekupdatemarker(&line, &size, &colour);
    };
    auto updatePolygon = [] {
        const int line = polyline({0, 1}, {0, 1});
        const int colour = 1;
        ekupdatepolygon(&line, &colour);
    };
    // A one-element array keeps the pointers valid, so only n, 0 or -5, is refused.
    auto noPoints = [](int (*routine)(const int*, const float*, const float*), int n) {
        return [routine, n] {
            const float xy[1] = {0};
            routine(&n, xy, xy);
        };
    };
    auto noPolygonPoints = [] {
        const int n = 0, edge = 1;
        const float xy[1] = {0};
        ekpolygon(&n, xy, xy, &edge);
    };
    auto defineFont = [](int id) { return [id] { ekdefinefont("Arial", &id); }; };
    auto textFont = [](int id) {
        return [id] {
            const int precision = 1;
            eksettextfont(&id, &precision);
        };
    };
    // Line type 9 gets past ekupdateline; the failure comes only when the paint makes the pen, and
    // no routine is named after the message.
    auto unknownPenStyleAtPaint = [this] {
        const int line = polyline({0, 1}, {0, 1});
        const int type = 9, width = 1, colour = 1;
        ekupdateline(&line, &type, &width, &colour);
        view.paint();
    };

    const Case cases[] = {
        {"Illegal segment number", "in ekselectsegment, segment number 0", [] { selectSegment(0); }},
        {"Illegal segment number", "in ekselectsegment, segment number 101", [] { selectSegment(101); }},
        {"Invalid line handle", "in ekupdateline, handle 1", recordMarkerThenUpdateAsLine},
        {"Invalid line handle", "in ekupdateline, handle 0", updateLineHandle(0)},
        {"Invalid line handle", "in ekupdateline, handle -1", updateLineHandle(-1)},
        {"Invalid line handle", "in ekupdateline, handle 2", updateLineHandle(2)},
        {"Invalid line handle", "in ekupdateline, handle 1", handleFromAnotherSegment},
        {"Invalid marker handle", "in ekupdatemarker, handle 1", updateMarker},
        {"Invalid polygon handle", "in ekupdatepolygon, handle 1", updatePolygon},
        {"ekpolyline - illegal number of points", "in ekpolyline, number of points 0", noPoints(ekpolyline, 0)},
        {"ekpolymarker - illegal number of points", "in ekpolymarker, number of points -5", noPoints(ekpolymarker, -5)},
        {"ekpolygon - illegal number of points", "in ekpolygon, number of points 0", noPolygonPoints},
        {"Font ID invalid", "in ekdefinefont, font ID 0", defineFont(0)},
        {"Font ID invalid", "in ekdefinefont, font ID 11", defineFont(11)},
        {"Illegal font number", "in eksettextfont, font number 0", textFont(0)},
        {"Illegal font number", "in eksettextfont, font number 11", textFont(11)},
        {"Couldnt create pen", nullptr, unknownPenStyleAtPaint},
    };
    for (const Case& c : cases) {
        const std::string message = std::string("EkAPI: ") + c.message + "\n";
        // The calls run only in the child, so each starts from the fixture's state. EXPECT_EXIT
        // reads expected as a regular expression: with no refused line, the trailing $ requires
        // the message to end the output.
        const std::string expected = c.refused ? message + "EkAPI:   " + c.refused + "\n" : message + "$";
        EXPECT_EXIT(c.call(), exitedWithFailure, expected);
    }
}

TEST_F(FatalMessageTest, LimitsOfTheAcceptedRangesAreAccepted)
{
    // Segment 100 and fonts 1 and 10 sit next to 101, 0 and 11, which the test above shows
    // refused.
    selectSegment(100);
    EXPECT_EQ(gks::State().currentSegment, 100);
    const int precision = 2;
    for (int font : {1, 10}) {
        eksettextfont(&font, &precision);
        ekdefinefont("Arial Bold", &font);
        EXPECT_EQ(gks::State().attributes.textFont, font);
    }
}

} // namespace
