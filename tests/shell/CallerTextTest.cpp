/*
 * Checks both text conversions between the shell and a caller's fixed-size character buffer.
 * copyToCaller fills exactly the given number of bytes, padding with blanks and writing no NUL.
 * textFromCaller reads UTF-8 or Latin-1 and stops at the given size or at an earlier NUL.
 */
#include "shell/CallerText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(CallerText, HandedBackTextIsBlankPaddedWithoutNulAndCutToTheBuffer)
{
    struct Case {
        const char* text;
        int length;
        std::string expected;
    };
    const Case cases[] = {
        { "abc", 20, "abc" + std::string(17, ' ') },
        { "exactly", 7, "exactly" },
        { "much too long", 4, "much" },
        { "", 3, "   " },
    };
    for (const Case& c : cases) {
        // Every case's length is below 32, so buffer[c.length] lies inside the array, and its '#'
        // shows whether anything was written past the buffer.
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        shell::copyToCaller(buffer, c.length, QByteArray(c.text));
        EXPECT_EQ(std::string(buffer, size_t(c.length)), c.expected) << c.text;
        EXPECT_EQ(buffer[c.length], '#') << "nothing may be written past the buffer";
    }
}

TEST(CallerText, ReadsUtf8OrLatin1AndStopsAtTheGivenSize)
{
    EXPECT_EQ(shell::textFromCaller("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(shell::textFromCaller("caf\xe9"), QStringLiteral("caf\u00e9"));
    const char noNul[4] = { 'a', 'b', 'c', 'd' };
    EXPECT_EQ(shell::textFromCaller(noNul, 3), QStringLiteral("abc"));
    // The size allows five bytes, but the embedded NUL ends the text after "ab".
    EXPECT_EQ(shell::textFromCaller("ab\0cd", 5), QStringLiteral("ab"));
}

} // namespace
