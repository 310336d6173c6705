// The API trace (QT_LOGGING_RULES="ekapi.api=true") shows a programmer what
// the program asked for: each call with its arguments, and what came back.
#include "DemoRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

const std::string kLocateAndDigitise = "menu \"Menus/Swap to graphics menus\"\n"
                                       "menu \"Locator/One cross hair\"\npress 160 120\nrelease 160 120\n"
                                       "menu \"Locator/Digitise one line\"\ndrag 100 100 300 200 10\n";

// The first traced call that matches `pattern` whole, with its groups.
std::smatch findCall(const std::vector<std::string>& calls, const std::string& pattern)
{
    const std::regex expression(pattern);
    std::smatch match;
    for (const std::string& call : calls)
        if (std::regex_match(call, match, expression))
            return match;
    ADD_FAILURE() << "no traced call is " << pattern;
    return match;
}

TEST(DemoTrace, ShowsEachCallWithItsArgumentsAndWhatCameBack)
{
    TempDir dir;
    const DemoRun r = runDemo(kLocateAndDigitise, dir, {}, DEMO_PROGRAM, apiTraceOn());
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    const std::vector<std::string> calls = tracedCalls(r.child);

    // The pick that calls the program, in its own words.
    const auto pick = std::find(calls.begin(), calls.end(), "EKMENU(pulldown=4, item=1, value=801)");
    ASSERT_NE(pick, calls.end()) << r.child.err;

    // A locator shows its call when it starts waiting, and the point it
    // handed back once the mouse was released; the program then draws its
    // marker there.
    ASSERT_NE(std::find(pick, calls.end(), "eklocatepoint(ws=1)"), calls.end());
    const std::smatch point = findCall(calls, R"(eklocatepoint -> x=(\S+), y=(\S+))");
    ASSERT_EQ(point.size(), 3u);
    const QPoint clicked =
        Mapping { { 0, 1, 0, 0.75f }, { 0, 10000, 0, 7500 } }.pixel(std::stof(point[1]), std::stof(point[2]));
    EXPECT_NEAR(clicked.x(), 160, 1);
    EXPECT_NEAR(clicked.y(), 120, 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "eksetmarkertype(marker=76 'L')"), calls.end())
        << "a marker character given as an INTEGER shows as its code and its character";
    const std::string marker = "ekpolymarker(n=1, xs=[" + point[1].str() + "], ys=[" + point[2].str() + "])";
    EXPECT_NE(std::find(calls.begin(), calls.end(), marker), calls.end()) << r.child.err;
    findCall(calls, R"(ekpolymarker -> [1-9][0-9]*)");

    // Points that come back counted by an argument that comes back: the
    // first few of them and their number, the same in the result, the count
    // and the polyline the program draws through them.
    const std::smatch line =
        findCall(calls, R"(ekdigitise -> 11, xs=(\[\S+, \S+, \S+, \S+, … 11 values\]), ys=(\[.*\]), n=11)");
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "ekpolyline(n=11, xs=" + line[1].str() + ", ys=" + line[2].str() + ")"),
        calls.end())
        << r.child.err;
}

TEST(DemoTrace, IsOffUnlessAskedFor)
{
    TempDir dir;
    const DemoRun r = runDemo(kLocateAndDigitise, dir, {}, DEMO_PROGRAM, { { "QT_LOGGING_RULES", "" } });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_EQ(r.child.err, "");
}

} // namespace
