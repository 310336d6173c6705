#include "KernelFixture.h"

#include <functional>
#include <string>

namespace {

// A fatal API error prints its message and ends the process with a non-zero
// status; these run in a child process.
bool exitedWithFailure(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

class FatalMessageTest : public KernelTest {};

TEST_F(FatalMessageTest, RejectedArgumentsEndTheProgramWithTheirMessage)
{
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    auto recordMarkerThenUpdateAsLine = [] {
        const int marker = polymarker({0.5f}, {0.5f});
        const int type = 1, width = 1, colour = 1;
        ekupdateline(&marker, &type, &width, &colour);
    };
    auto updateLineHandle = [](int handle) {
        return [handle] {
            polyline({0, 1}, {0, 1});
            const int type = 1, width = 1, colour = 1;
            ekupdateline(&handle, &type, &width, &colour);
        };
    };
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
    auto unknownPenStyleAtPaint = [this] {
        const int line = polyline({0, 1}, {0, 1});
        const int type = 9, width = 1, colour = 1;
        ekupdateline(&line, &type, &width, &colour);
        view.paint();
    };

    const Case cases[] = {
        {"Illegal segment number", [] { selectSegment(0); }},
        {"Illegal segment number", [] { selectSegment(101); }},
        {"Invalid line handle", recordMarkerThenUpdateAsLine},
        {"Invalid line handle", updateLineHandle(0)},
        {"Invalid line handle", updateLineHandle(-1)},
        {"Invalid line handle", updateLineHandle(2)},
        {"Invalid line handle", handleFromAnotherSegment},
        {"Invalid marker handle", updateMarker},
        {"Invalid polygon handle", updatePolygon},
        {"ekpolyline - illegal number of points", noPoints(ekpolyline, 0)},
        {"ekpolymarker - illegal number of points", noPoints(ekpolymarker, -5)},
        {"ekpolygon - illegal number of points", noPolygonPoints},
        {"Font ID invalid", defineFont(0)},
        {"Font ID invalid", defineFont(11)},
        {"Illegal font number", textFont(0)},
        {"Illegal font number", textFont(11)},
        {"Couldnt create pen", unknownPenStyleAtPaint},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(c.call(), exitedWithFailure, c.message);
}

TEST_F(FatalMessageTest, LimitsOfTheAcceptedRangesAreAccepted)
{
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
