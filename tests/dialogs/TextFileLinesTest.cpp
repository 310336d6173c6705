/*
 * Tests readTextFileLines, which reads a text file into the lines that a list box or a viewer
 * shows under the trim rule it is given. Each test writes a file with the fixture's writeFile,
 * reads it back and checks the result. The tests cover lines split into pieces of at most 99
 * characters, trimmed trailing blanks, the original bytes of a line recovered with bytesOf,
 * unreadable paths giving an empty optional, and large or binary files listed only up to
 * kMostBytesListed bytes. The encoding is chosen per file: UTF-8 when the listed bytes read as
 * UTF-8, Windows-1252 otherwise.
 */
#include "DialogTestSupport.h"

#include "dialogs/TextFileLines.h"

#include <sys/stat.h>

#include <vector>

using TextFiles = DialogTest;
using dialogs::TrimRule;

namespace {

// Builds the expected pieces, such as a full 99-character piece or the 51 characters left over
// from a 150-character line.
QString repeated(char character, int count)
{
    return QString(count, QLatin1Char(character));
}

} // namespace

// Each case is read under both rules, and only the stray carriage return case tells them apart:
// ListBox drops the CR and the blank before it, giving "abc", while Viewer keeps "abc \r". A line
// made only of blanks keeps one blank instead of becoming empty.
TEST_F(TextFiles, PiecesAndTrimming)
{
    struct Case {
        const char* name;
        QByteArray contents;
        QStringList listBox;
        QStringList viewer;
    };
    // A full piece: 150 characters split as 99 and 51, and 250 as 99, 99 and 52.
    const QString x99 = repeated('x', 99);
    // A line of exactly 99 characters is followed by an empty piece before the next line, while 98
    // characters with CR LF stay one piece. In the UTF-8 case each é counts as one character, so
    // 98 x and two é give 99 characters and then one. Bytes 0xE9 and 0x80 are not valid UTF-8, so
    // that file reads as Windows-1252, where they are é and the euro sign.
    const std::vector<Case> cases = {
        { "empty file", "", {}, {} },
        { "last line without line end", "one\ntwo", { "one", "two" }, { "one", "two" } },
        { "150 characters are two pieces",
          QByteArray(150, 'x') + "\nnext\n",
          { x99, repeated('x', 51), "next" },
          { x99, repeated('x', 51), "next" } },
        { "250 characters are three pieces",
          QByteArray(250, 'x') + "\n",
          { x99, x99, repeated('x', 52) },
          { x99, x99, repeated('x', 52) } },
        { "99 characters leave the line end as a piece",
          QByteArray(99, 'x') + "\nnext\n",
          { x99, "", "next" },
          { x99, "", "next" } },
        { "98 characters and CR LF fit one piece",
          QByteArray(98, 'x') + "\r\nnext\r\n",
          { repeated('x', 98), "next" },
          { repeated('x', 98), "next" } },
        { "trailing blanks go, leading stay", "  both  \n", { "  both" }, { "  both" } },
        { "a blank line stays a blank", " \n  \n", { " ", " " }, { " ", " " } },
        { "an empty line is empty", "\n\n", { "", "" }, { "", "" } },
        { "stray carriage return at the end", "abc \r\r\n\r\n", { "abc", "" }, { "abc \r", "" } },
        { "carriage return inside a line", "a\rb\n", { "a\rb" }, { "a\rb" } },
        { "NUL bytes",
          QByteArray("a\0b\n\0\n", 6),
          { QString("a") + QChar(0) + "b", QString(QChar(0)) },
          { QString("a") + QChar(0) + "b", QString(QChar(0)) } },
        { "UTF-8 counted in characters",
          QByteArray(98, 'x') + "\xc3\xa9\xc3\xa9\n",
          { repeated('x', 98) + QChar(0xe9), QString(QChar(0xe9)) },
          { repeated('x', 98) + QChar(0xe9), QString(QChar(0xe9)) } },
        { "not UTF-8: Windows-1252",
          "caf\xe9 \x80\n",
          { QStringLiteral("caf\u00e9 \u20ac") },
          { QStringLiteral("caf\u00e9 \u20ac") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray path = writeFile("case.txt", c.contents);
        const std::optional<dialogs::TextFileLines> listBox =
            dialogs::readTextFileLines(path.constData(), TrimRule::ListBox);
        const std::optional<dialogs::TextFileLines> viewer =
            dialogs::readTextFileLines(path.constData(), TrimRule::Viewer);
        // ASSERT_TRUE leaves the whole test on a failed read, so the later cases are skipped;
        // SCOPED_TRACE names the case that stopped it.
        ASSERT_TRUE(listBox && viewer);
        EXPECT_EQ(listBox->lines, c.listBox);
        EXPECT_EQ(viewer->lines, c.viewer);
    }
}

// A line must map back to the file's own bytes whatever encoding was picked: a Windows-1252 é, a
// UTF-8 é and an embedded NUL. Index 1 is the line after "first".
TEST_F(TextFiles, ChosenLineGoesBackAsTheBytesItCameFrom)
{
    // The explicit length 3 keeps the NUL and the b, which the C-string constructor would stop
    // before.
    for (const QByteArray& line : { QByteArray("caf\xe9"), QByteArray("caf\xc3\xa9"), QByteArray("a\0b", 3) }) {
        const QByteArray path = writeFile("bytes.txt", "first\n" + line + "\n");
        const std::optional<dialogs::TextFileLines> file =
            dialogs::readTextFileLines(path.constData(), TrimRule::ListBox);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->bytesOf(1), line);
    }
}

TEST_F(TextFiles, UnreadableFilesGiveNothingAndNeverBlock)
{
    // A FIFO with no writer can hold up an open for reading, and /dev/zero never ends; both must
    // give nothing and return, or the test hangs. A missing file and an empty name give nothing
    // too.
    const QByteArray fifo = pathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    for (const QByteArray& path : { pathOf("missing.txt"), pathOf(""), fifo, QByteArray("/dev/zero") }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(dialogs::readTextFileLines(path.constData(), TrimRule::Viewer));
    }
    // A null path is refused as well.
    EXPECT_FALSE(dialogs::readTextFileLines(nullptr, TrimRule::Viewer));
}

TEST_F(TextFiles, HugeAndBinaryFilesListOnlyTheirStart)
{
    {
        SCOPED_TRACE("one huge line beyond the listed size");
        // The file is one line, 1000 bytes past the limit. Only the first kMostBytesListed bytes
        // are split into 99-character pieces, rounded up: a limit of 199 would give (199 + 98) /
        // 99 = 3 pieces.
        const qint64 size = dialogs::kMostBytesListed + 1000;
        const QByteArray path = writeFile("huge.txt", QByteArray(size, 'y'));
        const std::optional<dialogs::TextFileLines> file =
            dialogs::readTextFileLines(path.constData(), TrimRule::Viewer);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->lines.size(), (dialogs::kMostBytesListed + 98) / 99);
    }
    {
        SCOPED_TRACE("a UTF-8 letter cut in two by the listed size");
        const QByteArray letter("\xc3\xa9");
        // Two bytes, then kMostBytesListed - 3, then two more make kMostBytesListed + 1, so the
        // limit cuts after the first byte of the last é. The half letter must not turn the file
        // into Windows-1252, and the first é still decodes.
        const QByteArray path = writeFile("cut.txt", letter + QByteArray(dialogs::kMostBytesListed - 3, 'y') + letter);
        const std::optional<dialogs::TextFileLines> file =
            dialogs::readTextFileLines(path.constData(), TrimRule::Viewer);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->encoding, platform::CallerEncoding::Utf8);
        EXPECT_EQ(file->lines.front().front(), QChar(0xe9));
    }
    {
        SCOPED_TRACE("every byte value");
        QByteArray binary;
        // Forty rounds of all 256 byte values make 10 240 bytes that are not valid UTF-8, so the
        // file reads as Windows-1252.
        for (int round = 0; round < 40; ++round)
            for (int byte = 0; byte < 256; ++byte)
                binary.append(char(byte));
        const QByteArray path = writeFile("binary.bin", binary);
        const std::optional<dialogs::TextFileLines> file =
            dialogs::readTextFileLines(path.constData(), TrimRule::ListBox);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->encoding, platform::CallerEncoding::Windows1252);
        // Every piece, whatever bytes it came from, stays within kLongestPiece characters.
        for (const QString& line : file->lines)
            EXPECT_LE(line.size(), dialogs::kLongestPiece);
        // Nothing but line ends and trailing blanks is lost: every line end
        // starts a new piece, and 10 240 bytes hold 40 of them.
        EXPECT_GE(file->lines.size(), 40);
    }
}
