/*
 * Tests how caller-supplied bytes become text and back. copyToCaller fills a fixed-length buffer
 * padded with blanks. callerText reads a NUL-ended text, takes it as UTF-8 when its bytes are
 * valid UTF-8 and else as Windows-1252, and returns the encoding along with the text. callerBytes
 * and textFromCaller stop at a NUL, at a given size or at kLongestCallerText. encodeForCaller
 * writes text back in the encoding it was read in where that can hold it, and callerCharacters
 * splits bytes into characters.
 */
#include "platform/text/CallerText.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

using platform::CallerEncoding;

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
        // The buffer is longer than any case and filled with '#', so the byte just past the given
        // length shows whether anything was written beyond it.
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        // "much too long" into 4 bytes keeps "much", and an empty text into 3 bytes gives three
        // blanks.
        platform::copyToCaller(buffer, c.length, QByteArray(c.text));
        EXPECT_EQ(std::string(buffer, size_t(c.length)), c.expected) << c.text;
        EXPECT_EQ(buffer[c.length], '#') << "nothing may be written past the buffer";
    }
}

TEST(CallerText, ReadsUtf8ElseWindows1252AndStopsAtTheGivenSize)
{
    struct Case {
        std::string bytes;
        QString text;
        CallerEncoding encoding;
    };
    const Case cases[] = {
        { "plain", QStringLiteral("plain"), CallerEncoding::Utf8 },
        { "caf\xc3\xa9", QStringLiteral("caf\u00e9"), CallerEncoding::Utf8 },
        { "caf\xe9", QStringLiteral("caf\u00e9"), CallerEncoding::Windows1252 },
        { "\x80\x8d\x9f", QStringLiteral("\u20ac\u008d\u0178"), CallerEncoding::Windows1252 },
        // Looks like UTF-8 but is not: an overlong form and a lone lead byte.
        { "\xc0\xaf", QStringLiteral("\u00c0\u00af"), CallerEncoding::Windows1252 },
        { "\xe2\x82", QStringLiteral("\u00e2\u201a"), CallerEncoding::Windows1252 },
    };
    for (const Case& c : cases) {
        const platform::CallerText read = platform::callerText(c.bytes.c_str());
        EXPECT_EQ(read.text, c.text) << c.bytes;
        EXPECT_EQ(read.encoding, c.encoding) << c.bytes;
    }
    const char noNul[4] = { 'a', 'b', 'c', 'd' };
    EXPECT_EQ(platform::textFromCaller(noNul, 3), QStringLiteral("abc"));
    EXPECT_EQ(platform::textFromCaller("ab\0cd", 5), QStringLiteral("ab"));
}

// A text is read no further than kLongestCallerText bytes, cut after its last
// whole character there: a longer text keeps its encoding, and one without
// its NUL right before memory that cannot be read costs no fault.
TEST(CallerText, ReadsNoFurtherThanTheLongestText)
{
    constexpr std::size_t longest = platform::kLongestCallerText;
    const std::string euro = "\xe2\x82\xac";
    struct Case {
        std::string bytes;
        std::size_t kept;
        CallerEncoding encoding;
    };
    const Case cases[] = {
        { std::string(longest - 1, 'a'), longest - 1, CallerEncoding::Utf8 },
        { std::string(longest, 'a'), longest, CallerEncoding::Utf8 },
        { std::string(10 << 20, 'a'), longest, CallerEncoding::Utf8 },
        // The euro sign's three bytes would straddle the limit.
        { std::string(longest - 2, 'a') + euro, longest - 2, CallerEncoding::Utf8 },
        { std::string(longest - 3, 'a') + euro + "b", longest, CallerEncoding::Utf8 },
        { "\xe9" + std::string(longest, 'a'), longest, CallerEncoding::Windows1252 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(platform::callerBytes(c.bytes.c_str()), std::string_view(c.bytes).substr(0, c.kept));
        EXPECT_EQ(platform::callerText(c.bytes.c_str()).encoding, c.encoding);
    }

    const long page = sysconf(_SC_PAGESIZE);
    // room is the smallest whole number of pages above longest, such as 8192 for a page of 4096
    // and a limit of 5000, and one page more is mapped after it.
    const std::size_t room = (longest / std::size_t(page) + 1) * std::size_t(page);
    char* mapped = static_cast<char*>(
        mmap(nullptr, room + std::size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(mapped, MAP_FAILED);
    // The last page is made unreadable, and the text is placed to end right against it, so any
    // read past longest bytes would fault.
    ASSERT_EQ(mprotect(mapped + room, std::size_t(page), PROT_NONE), 0);
    char* unterminated = mapped + room - longest;
    std::memset(unterminated, 'x', longest);
    EXPECT_EQ(platform::textFromCaller(unterminated).size(), qsizetype(longest));
    munmap(mapped, room + std::size_t(page));
}

TEST(CallerText, EveryByteComesBackAsItWentIn)
{
    QByteArray everyByte;
    // Byte 0 is left out because it would end the text. The bytes from 0x80 up do not form valid
    // UTF-8 here, so the read must be Windows-1252.
    for (int byte = 1; byte < 256; ++byte)
        everyByte.append(char(byte));
    const platform::CallerText read = platform::callerText(everyByte.constData());
    ASSERT_EQ(read.encoding, CallerEncoding::Windows1252);
    EXPECT_EQ(platform::encodeForCaller(read.text, read.encoding), everyByte);
}

TEST(CallerText, TextThatWindows1252CannotHoldGoesBackAsUtf8)
{
    EXPECT_EQ(platform::encodeForCaller(QStringLiteral("caf\u00e9 \u20ac"), CallerEncoding::Windows1252),
              QByteArray("caf\xe9 \x80"));
    EXPECT_EQ(platform::encodeForCaller(QStringLiteral("\u03a9 caf\u00e9"), CallerEncoding::Windows1252),
              QByteArray("\xce\xa9 caf\xc3\xa9"));
    EXPECT_EQ(platform::encodeForCaller(QStringLiteral("caf\u00e9"), CallerEncoding::Utf8), QByteArray("caf\xc3\xa9"));
}

TEST(CallerText, CharactersAreSequencesInUtf8AndBytesOtherwise)
{
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(platform::callerCharacters("a\xc3\xa9\xe2\x82\xac"), (Pieces { "a", "\xc3\xa9", "\xe2\x82\xac" }));
    // Read as Windows-1252, each byte is one character, and an empty text gives no pieces.
    EXPECT_EQ(platform::callerCharacters("a\xe9\x80"), (Pieces { "a", "\xe9", "\x80" }));
    EXPECT_TRUE(platform::callerCharacters("").empty());
}

} // namespace
