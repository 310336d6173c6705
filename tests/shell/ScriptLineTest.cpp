/*
 * Checks that parseScript splits a script into numbered lines of words, keeps quoted texts as
 * single marked words with a doubled quote read as one quote, drops comments and blank lines, and
 * on an unclosed quote gives back an empty result with the line number and a message.
 */
#include "shell/ScriptLine.h"

#include <gtest/gtest.h>

namespace {

// Quoted words are shown in angle brackets, so an expected list tells a quoted word from a bare
// word with the same text.
QStringList wordsOf(const shell::ScriptLine& line)
{
    QStringList words;
    for (const shell::ScriptWord& word : line.words)
        words << (word.quoted ? QStringLiteral("<%1>").arg(word.text) : word.text);
    return words;
}

TEST(ScriptLine, SplitsWordsAndQuotedTextsAndSkipsComments)
{
    QString error;
    int errorLine = 0;
    // The first line is a comment and the second is blank, so the first kept line is number 3. The
    // trailing "\r\n" must leave no extra word, and the '#' inside quotes stays text rather than
    // starting a comment.
    const auto lines = shell::parseScript(QStringLiteral("# heading\n\n  menu \"File/Save As...\"  # trailing\r\n"
                                                         "answer text \"say \"\"hi\"\" # not a comment\"\n"
                                                         "drag 1 2 3 4\n"),
                                          &error, &errorLine);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3);
    EXPECT_EQ((*lines)[0].number, 3);
    EXPECT_EQ(wordsOf((*lines)[0]), QStringList({ "menu", "<File/Save As...>" }));
    EXPECT_EQ(wordsOf((*lines)[1]), QStringList({ "answer", "text", "<say \"hi\" # not a comment>" }));
    EXPECT_EQ(wordsOf((*lines)[2]), QStringList({ "drag", "1", "2", "3", "4" }));
}

TEST(ScriptLine, UnterminatedQuoteNamesItsLine)
{
    QString error;
    int errorLine = 0;
    EXPECT_FALSE(shell::parseScript(QStringLiteral("wait 1\nsnapshot \"x.png\n"), &error, &errorLine));
    EXPECT_EQ(errorLine, 2);
    EXPECT_EQ(error, QStringLiteral("unterminated quoted text"));
}

} // namespace
