#pragma once

// What the C++ test user program (TestUserProgram.cpp) puts in its menus and
// hands over, scenario by scenario (EKAPI_TEST_SCENARIO), named here for the
// program and the tests that expect it alike. An item's value is what EKMENU
// gets when it is picked.

#include <string>

struct TestMenuItem {
    const char* label;
    int value;
};

// A script line that picks `item` of the pulldown labelled `pulldown` (both
// without '&').
inline std::string pickLine(const char* pulldown, const TestMenuItem& item)
{
    return "menu \"" + std::string(pulldown) + "/" + item.label + "\"\n";
}

// Scenarios "menus" and "serial": two pulldowns and the popup. A label
// SEPARATOR (also followed by anything, but not in lower case) makes a
// separator in a pulldown; in the popup it is an item like any other.
namespace menus {
constexpr const char* kAlpha = "&Alpha";
constexpr const char* kBeta = "Beta";
constexpr TestMenuItem kShowPopup { "A&1", 101 }; // then says "popup closed"
constexpr TestMenuItem kAlphaSeparator { "SEPARATOR", 0 };
constexpr TestMenuItem kClearAlpha { "A2", 102 }; // Alpha then holds kFresh only
constexpr TestMenuItem kFresh { "Fresh", 111 };
constexpr TestMenuItem kRemoveAll { "B1", 201 }; // then only kAgain holds kOnly
constexpr TestMenuItem kBetaSeparator { "SEPARATOR--", 0 };
constexpr TestMenuItem kBeta2 { "B2", 202 };
constexpr TestMenuItem kLowerCaseSeparator { "separator", 203 };
constexpr const char* kAgain = "Again";
constexpr TestMenuItem kOnly { "Only", 901 };
constexpr TestMenuItem kPopupItem { "P1", 301 };
constexpr TestMenuItem kPopupSeparator { "SEPARATOR", 302 };
} // namespace menus

// Scenario "services": the small services, one item each in "Services".
namespace services {
constexpr const char* kPulldown = "Services";
constexpr TestMenuItem kTitle { "Title", 401 }; // sets kCustomTitle
constexpr TestMenuItem kAbout { "About", 402 };
constexpr TestMenuItem kHelp { "Help", 403 }; // the help file EKAPI_TEST_HELP names
constexpr TestMenuItem kBusy { "Busy", 404 };
constexpr TestMenuItem kIdle { "Idle", 405 };
constexpr TestMenuItem kAsk { "Ask", 406 };            // a Yes/No box; the answer goes into the title
constexpr TestMenuItem kTwoLines { "Two lines", 407 }; // a box saying kTwoLinesText
constexpr const char* kCustomTitle = "Custom title";
constexpr const char* kTwoLinesText = "first\nsecond\r\"third\"";
} // namespace services

// Scenario "draw": graphics in "Draw".
namespace draw {
constexpr const char* kPulldown = "Draw";
constexpr TestMenuItem kLines { "Lines", 501 };       // a black horizontal and a vertical line
constexpr TestMenuItem kRecolour { "Recolour", 502 }; // the horizontal line turns red by its handle
constexpr TestMenuItem kText { "Text", 503 };         // a line of text
} // namespace draw

// Scenario "encodings": "Texts" holds an item for each encoding row
// (tests/support/EncodingRows.h), labelled with its bytes; row k has the
// value kFirstTextValue + k.
namespace encodings {
constexpr int kFirstTextValue = 501;
} // namespace encodings
