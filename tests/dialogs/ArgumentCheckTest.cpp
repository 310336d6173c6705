/*
 * Death tests for the dialog API's argument checks. Each table case calls one entry point with bad
 * arguments in a child process. It expects a failing exit and the given message, followed by a
 * newline, on standard error. Small wrappers turn plain values into the pointer arguments the API
 * takes. Where two arguments are bad at once, the case shows which check comes first.
 */
#include "DialogTestSupport.h"

#include "ekapi.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// Bad arguments end the program before any dialog shows: the message on
// standard error and a non-zero exit status. Each call runs in a child.
using ArgumentChecks = DialogTest;

namespace {

// One death case: a name for the failure trace, the call to make in the child, and the message it
// must print.
struct FatalCase {
    const char* name;
    std::function<void()> call;
    std::string message;
};

void intDialog(int minimum, int maximum, int defaultValue)
{
    ekintdlg("n", &minimum, &maximum, &defaultValue);
}

void realDialog(float minimum, float maximum, float defaultValue)
{
    ekrealdlg("x", &minimum, &maximum, &defaultValue);
}

void stringDialog(int length, std::string buffer)
{
    // Pads with '#' to 8 bytes past the length, so the first length bytes hold no NUL unless the
    // text is shorter. "thirteen char" with length 13 becomes 21 bytes, with no NUL in its first
    // 13. std::max keeps a negative length from wrapping in size_t.
    buffer.resize(size_t(std::max(length, 0)) + 8, '#');
    ekstringdlg("s", buffer.data(), &length);
}

void listDialog(int itemSize, int itemCount)
{
    // std::max keeps a negative product from wrapping to a huge allocation; the bytes are all NUL.
    std::vector<char> items(size_t(std::max(itemSize * itemCount, 0)), '\0');
    eklistboxdlg("l", items.data(), &itemSize, &itemCount);
}

} // namespace

TEST_F(ArgumentChecks, BadArgumentsAreFatalInTheirOrder)
{
    // The threadsafe style re-runs the test binary for each death test instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string missing = pathOf("no such file").toStdString();
    // The temporary directory itself, to check that a directory cannot be opened as a list file.
    const std::string directory = pathOf("").toStdString();
    // A case with two bad arguments, such as a reversed range with a default outside it, or one
    // item of size 1, names the check that must fire first.
    const std::vector<FatalCase> cases = {
        { "range before default", [] { intDialog(6, 5, 0); }, "ekintdlg - illegal range" },
        { "default below", [] { intDialog(-5, 5, -6); }, "ekintdlg - illegal default" },
        { "default above", [] { intDialog(-5, 5, 6); }, "ekintdlg - illegal default" },
        { "real range", [] { realDialog(1.0f, 0.5f, 0.75f); }, "ekrealdlg - illegal range" },
        { "real range nan", [=] { realDialog(nan, 1.0f, 0.5f); }, "ekrealdlg - illegal range" },
        { "real default just above", [] { realDialog(0.0f, 1.0f, std::nextafter(1.0f, 2.0f)); },
          "ekrealdlg - illegal default" },
        { "real default nan", [=] { realDialog(0.0f, 1.0f, nan); }, "ekrealdlg - illegal default" },
        { "length 0", [] { stringDialog(0, ""); }, "ekstringdlg - illegal length" },
        { "length negative", [] { stringDialog(-3, ""); }, "ekstringdlg - illegal length" },
        { "initial text as long as the buffer", [] { stringDialog(13, "thirteen char"); },
          "ekstringdlg - illegal length initial string" },
        { "initial text without NUL in the buffer", [] { stringDialog(4, "abcdefgh"); },
          "ekstringdlg - illegal length initial string" },
        { "one item, before the item size", [] { listDialog(1, 1); }, "eklistboxdlg - illegal number items" },
        { "item size 1", [] { listDialog(1, 4); }, "eklistboxdlg - illegal item size" },
        { "item size 201", [] { listDialog(201, 4); }, "eklistboxdlg - illegal item size" },
        { "list of a missing file",
          [=] {
              // The index and buffer must exist, but the call must end before it ever writes them.
              int index = 0;
              char text[10];
              const int length = 10;
              ekfilelistboxdlg("f", missing.c_str(), &index, text, &length);
          },
          "ekfilelistboxdlg - cannot open file" },
        { "list of a directory",
          [=] {
              int index = 0;
              char text[10];
              const int length = 10;
              ekfilelistboxdlg("f", directory.c_str(), &index, text, &length);
          },
          "ekfilelistboxdlg - cannot open file" },
        { "view of a missing file", [=] { ektextdlg(missing.c_str()); }, "ekfilelistboxdlg - cannot open file" },
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern is matched against the child's standard error; the trailing newline makes
        // the message end its line there.
        EXPECT_EXIT(c.call(), exitedWithFailure, c.message + "\n");
    }
}
