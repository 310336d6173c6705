/*
 * Drives the integer, real and string value dialogs through the scripted answer queue and checks
 * both what each ekapi routine returns and the transcript it leaves. Each case starts a fresh
 * transcript, queues its answers in order and then calls the routine. A refused answer writes a
 * "refused" line and the dialog takes the next answer; an empty queue writes an "unanswered" line
 * and cancels. The last test turns scripting off to press real keys in a shown dialog and checks
 * where the focus and selection go.
 */
#include "DialogTestSupport.h"

#include "api/ekapi.h"
#include "dialogs/DialogInteger.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <vector>

using ValueDialogs = DialogTest;

// One integer case: the bounds and default passed by address to ekintdlg, the answers queued in
// order, the value it must return and the transcript it must leave.
struct IntegerCase {
    const char* name;
    int minimum, maximum, defaultValue;
    std::vector<platform::ScriptAnswer> answers;
    int expected;
    QStringList expectedTranscript;
};

TEST_F(ValueDialogs, IntegerDialogValidatesAndCancels)
{
    // An accepted dialog line ends with the value taken or with cancel; each refusal is a separate
    // line before it.
    const QString dialog = QStringLiteral("dialog \"Enter an integer value\" \"How many?\" -> ");
    const QString refused = QStringLiteral("refused \"Please enter an integer between -5 and 5.\"");
    // " -5 " is taken, so blanks around the number are allowed, while "4.5" and "four" are
    // refused. 4294967300 is 2^32 + 4, which would become 4, inside the range, if cut to 32 bits,
    // so it must be refused instead. Cancel and an empty queue both return -999, and the empty
    // queue writes an unanswered line first.
    const std::vector<IntegerCase> cases = {
        { "default shown and taken", -5, 5, -1, { answer::ok() }, -1, { dialog + "-1" } },
        { "out of range refused, then accepted",
          -5,
          5,
          -1,
          { answer::text("7"), answer::text("4") },
          4,
          { refused, dialog + "4" } },
        { "not a number refused",
          -5,
          5,
          0,
          { answer::text("4.5"), answer::text("four"), answer::text(" -5 ") },
          -5,
          { refused, refused, dialog + "-5" } },
        { "beyond 32 bits refused",
          -5,
          5,
          0,
          { answer::text("4294967300"), answer::cancel() },
          -999,
          { refused, dialog + "cancel" } },
        { "escape cancels", -5, 5, -1, { answer::cancel() }, -999, { dialog + "cancel" } },
        { "single-value range", 5, 5, 5, { answer::ok() }, 5, { dialog + "5" } },
        { "nobody answers", 0, 10, 3, {}, -999, { "unanswered \"Enter an integer value\"", dialog + "cancel" } },
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh transcript, so the lines compared are its own.
        freshTranscript();
        for (const platform::ScriptAnswer& scripted : c.answers)
            platform::AnswerQueue::instance().add(scripted);
        // The routine takes every argument by address, and the case's own fields serve as those
        // arguments.
        EXPECT_EQ(ekintdlg("How many?", &c.minimum, &c.maximum, &c.defaultValue), c.expected);
        EXPECT_EQ(transcript(), c.expectedTranscript);
    }
}

struct RealCase {
    const char* name;
    float minimum, maximum, defaultValue;
    std::vector<platform::ScriptAnswer> answers;
    float expected;
    QStringList expectedTranscript;
};

// Real answers are read in the C locale: a decimal comma is refused, while a sign and an exponent
// are allowed, and "+1e-1" is shown as 0.1. Both bounds are legal, for the default and for
// answers, while infinity, NaN, an empty field and 2.5001 are refused.
TEST_F(ValueDialogs, RealDialogReadsTheCLocaleAndCancelsToMinus999)
{
    const QString dialog = QStringLiteral("dialog \"Enter a real value\" \"Scale\" -> ");
    const QString refused = QStringLiteral("refused \"Please enter a number between -1.5 and 2.5.\"");
    const std::vector<RealCase> cases = {
        { "default equal to maximum is legal", -1.5f, 2.5f, 2.5f, { answer::ok() }, 2.5f, { dialog + "2.5" } },
        { "decimal comma refused",
          -1.5f,
          2.5f,
          0.f,
          { answer::text("2,25"), answer::text("2.25") },
          2.25f,
          { refused, dialog + "2.25" } },
        { "exponent and sign", -1.5f, 2.5f, 0.f, { answer::text("+1e-1") }, 0.1f, { dialog + "0.1" } },
        { "out of range, infinity and nan refused",
          -1.5f,
          2.5f,
          0.f,
          { answer::text("2.5001"), answer::text("inf"), answer::text("nan"), answer::text(""), answer::text("-1.5") },
          -1.5f,
          { refused, refused, refused, refused, dialog + "-1.5" } },
        { "escape cancels", -1.5f, 2.5f, 0.f, { answer::cancel() }, -999.0f, { dialog + "cancel" } },
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshTranscript();
        for (const platform::ScriptAnswer& scripted : c.answers)
            platform::AnswerQueue::instance().add(scripted);
        EXPECT_EQ(ekrealdlg("Scale", &c.minimum, &c.maximum, &c.defaultValue), c.expected);
        EXPECT_EQ(transcript(), c.expectedTranscript);
    }
}

// A caller's buffer with bytes after it that no routine may touch.
struct GuardedBuffer {
    static constexpr int kGuard = 8;
    // The vector holds length + kGuard bytes of '#'. The initial text and its NUL are copied to
    // the start, so the text must be at most length + kGuard - 1 characters. text returns the
    // length bytes the routine may write, and guard returns the kGuard bytes after them.
    explicit GuardedBuffer(int length, const char* initial)
        : bytes(size_t(length + kGuard), '#')
    {
        std::memcpy(bytes.data(), initial, std::strlen(initial) + 1);
    }
    char* data() { return bytes.data(); }
    std::string text(int length) const { return std::string(bytes.data(), size_t(length)); }
    std::string guard(int length) const { return std::string(bytes.data() + length, kGuard); }
    std::vector<char> bytes;
};

// The answer fills the whole buffer, padded with blanks and with no NUL written: "abc" in 20 bytes
// becomes "abc" and 17 blanks, and the '#' guard after it is untouched. Cancel leaves the buffer
// exactly as it was, including the NUL after the initial text.
TEST_F(ValueDialogs, StringDialogPadsWithBlanksAndLeavesTheBufferOnCancel)
{
    const int length = 20;
    {
        SCOPED_TRACE("abc replaces the initial text");
        GuardedBuffer buffer(length, "initial text!");
        queue({ answer::text("abc") });
        ekstringdlg("Name", buffer.data(), &length);
        EXPECT_EQ(buffer.text(length), "abc" + std::string(17, ' '));
        EXPECT_EQ(buffer.guard(length), std::string(GuardedBuffer::kGuard, '#'));
        EXPECT_EQ(transcript(), QStringList { "dialog \"Type text\" \"Name\" -> \"abc\"" });
    }
    {
        SCOPED_TRACE("cancel leaves every byte, the NUL and what follows it");
        freshTranscript();
        GuardedBuffer buffer(length, "initial text!");
        const std::vector<char> before = buffer.bytes;
        queue({ answer::cancel() });
        ekstringdlg("Name", buffer.data(), &length);
        EXPECT_EQ(buffer.bytes, before);
        EXPECT_EQ(transcript(), QStringList { "dialog \"Type text\" \"Name\" -> cancel" });
    }
    {
        SCOPED_TRACE("a text that does not fit is refused, a text that fills the buffer is taken");
        freshTranscript();
        // With a length of five, "abcdef" is refused as too long. "cafés", five characters, is
        // refused with a longer message that is checked only by its start. "abcde" fills the five
        // bytes exactly and is taken.
        const int five = 5;
        GuardedBuffer buffer(five, "ab");
        queue({ answer::text("abcdef"), answer::text(QStringLiteral("caf\u00e9s")), answer::text("abcde") });
        ekstringdlg("Short", buffer.data(), &five);
        EXPECT_EQ(buffer.text(five), "abcde");
        EXPECT_EQ(buffer.guard(five), std::string(GuardedBuffer::kGuard, '#'));
        const QStringList lines = transcript();
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], "refused \"Please enter no more than 5 characters.\"");
        EXPECT_TRUE(lines[1].startsWith("refused \"Please enter no more than 5 characters; "))
            << lines[1].toStdString();
        EXPECT_EQ(lines[2], "dialog \"Type text\" \"Short\" -> \"abcde\"");
    }
}

TEST_F(ValueDialogs, ValueFieldHasTheFocusWithItsContentsSelected)
{
    // Scripting is off, so the dialog is shown and driven by key presses rather than by the answer
    // queue.
    platform::RunMode::instance().setScripted(false);
    dialogs::DialogInteger dialog(QStringLiteral("How many?"), -1, -5, 5);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The focus checks need the window to be active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.valueField());
    EXPECT_EQ(dialog.valueField()->selectedText(), QStringLiteral("-1"));

    // Typing replaces the selected default; a refused OK puts the focus back
    // into the field with the entry selected for the next try.
    QTest::keyClicks(dialog.valueField(), QStringLiteral("7"));
    EXPECT_EQ(dialog.valueField()->text(), QStringLiteral("7"));
    platform::RunMode::instance().setScripted(true); // refusal to the transcript, not a box
    // Moving the focus to the button first shows that the refusal itself puts the focus back in
    // the field; Return on the dialog presses that button.
    dialog.findChild<QPushButton*>()->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.valueField());
    EXPECT_EQ(dialog.valueField()->selectedText(), QStringLiteral("7"));
    EXPECT_EQ(transcript(), QStringList { "refused \"Please enter an integer between -5 and 5.\"" });

    // The typed 4 replaces the selected 7, and Return in the field accepts it because 4 is in
    // range.
    QTest::keyClicks(dialog.valueField(), QStringLiteral("4"));
    QTest::keyClick(dialog.valueField(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), 4);
}
