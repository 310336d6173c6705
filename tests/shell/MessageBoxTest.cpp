// ekmessagebox: the user program's codes, the box they choose and the
// buttons a scripted person presses.
#include "platform/ui/MessageBox.h"
#include "api/ekapi.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/ui/MessageBoxCodes.h"
#include "shell/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::AnswerQueue;
using platform::RunMode;
using platform::ScriptAnswer;

// The shown box, or null.
QMessageBox* shownBox()
{
    // Walks the top-level widgets and returns the first QMessageBox that is visible, so the timer
    // callbacks below can find the box that messageBox has put up.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    // With no box on screen the callers' ASSERT_NE fails; it reports the case but does not close
    // anything.
    return nullptr;
}

// The user program's three codes, seen on the box a person gets: its
// buttons from left to right, its icon, and the button Return presses.
TEST(MessageBox, CodesChooseTheButtonsIconAndDefault)
{
    using B = QMessageBox;
    // One row of the table: the three codes passed in, the buttons expected, the icon, and the
    // button that Return would press.
    struct Case {
        platform::MessageBoxCodes codes;
        std::vector<B::StandardButton> buttons;
        B::Icon icon;
        B::StandardButton defaultButton;
    };
    // Codes are type, icon and default button, in the order the failure text prints them. Example:
    // { 3, 3, 2 } gives OK and Cancel with a question icon, and default 2 selects Cancel. In { 4,
    // 4, 3 } the box has only two buttons, so default 3 selects none.
    const Case cases[] = {
        { { 1, 1, 1 }, { B::Abort, B::Retry, B::Ignore }, B::Warning, B::Abort },
        { { 2, 2, 1 }, { B::Ok }, B::Information, B::Ok },
        { { 3, 3, 2 }, { B::Ok, B::Cancel }, B::Question, B::Cancel },
        { { 4, 4, 3 }, { B::Retry, B::Cancel }, B::Critical, B::NoButton }, // no third button
        { { 5, 1, 2 }, { B::Yes, B::No }, B::Warning, B::No },
        { { 6, 2, 3 }, { B::Yes, B::No, B::Cancel }, B::Information, B::Cancel },
    };
    // Each case arms a zero-delay timer and then opens the box. The timer can only fire in the
    // event loop that messageBox runs while it waits, so by then the box is already on screen.
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.codes.type) + " " + std::to_string(c.codes.icon) + " "
            + std::to_string(c.codes.defaultButton);
        QTimer::singleShot(0, [&c, &where] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr) << where;
            std::vector<B::StandardButton> shown;
            for (QAbstractButton* button : box->buttons())
                shown.push_back(box->standardButton(button));
            // Both lists are sorted, so only which buttons appear is compared, not the order in
            // which buttons() lists them.
            std::sort(shown.begin(), shown.end());
            std::vector<B::StandardButton> expected = c.buttons;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected) << where;
            EXPECT_EQ(box->icon(), c.icon) << where;
            // QMessageBox::button returns null for NoButton, so a case with no default expects
            // defaultButton() to be null as well. The cast gives both sides the same pointer type.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton)) << where;
            // Clicking any button ends the box, which lets messageBox return and the loop move on
            // to the next case.
            box->buttons().front()->click();
        });
        platform::messageBox(nullptr, QStringLiteral("EkAPI"), QStringLiteral("Question?"), c.codes);
    }
}

// resultCode turns a button id into the number the user program receives.
TEST(MessageBox, ButtonsTranslateToAlphabeticalCodes)
{
    namespace id = platform::id;
    // The codes follow the alphabetical order of the button names, Abort 1 through Yes 7, and no
    // button gives 0.
    const std::pair<int, int> cases[] = {
        { id::Abort, 1 }, { id::Cancel, 2 }, { id::Ignore, 3 }, { id::No, 4 },
        { id::Ok, 5 },    { id::Retry, 6 },  { id::Yes, 7 },    { id::None, 0 },
    };
    for (const auto& [button, code] : cases)
        EXPECT_EQ(platform::resultCode(button), code) << button;
}

// Each test runs in scripted mode, with answers taken from the AnswerQueue singleton instead of
// from a person.
class ScriptedBox : public ::testing::Test {
protected:
    void SetUp() override { RunMode::instance().setScripted(true); }
    void TearDown() override
    {
        // Clearing the queue here keeps an answer that a test left unused from answering a box in
        // the next test.
        AnswerQueue::instance().clear();
        RunMode::instance().setScripted(false);
        // The error test installs a recorder that lives on its own stack, so the pointer has to be
        // dropped before that object goes away.
        platform::setScriptDriver(nullptr);
    }
    static void queueButton(const char* name)
    {
        ScriptAnswer answer;
        answer.kind = ScriptAnswer::Kind::Button;
        answer.text = QString::fromLatin1(name);
        AnswerQueue::instance().add(answer);
    }
    // A default-built ScriptAnswer works as a cancel: the box closes the way Escape would close
    // it.
    static void queueCancel() { AnswerQueue::instance().add(ScriptAnswer {}); }
    // ekmessagebox takes its three codes through pointers, so the by-value parameters serve as the
    // storage they point to.
    static int show(int type, int icon, int def) { return ekmessagebox("Question?", &type, &icon, &def); }
};

// "ignore" in lower case still gives Ignore (3), so button names match regardless of case.
TEST_F(ScriptedBox, PressedButtonComesBackAsItsCode)
{
    queueButton("Cancel");
    EXPECT_EQ(show(3, 3, 2), 2);
    queueButton("OK");
    EXPECT_EQ(show(3, 3, 2), 5);
    queueButton("Yes");
    EXPECT_EQ(show(6, 3, 1), 7);
    queueButton("ignore");
    EXPECT_EQ(show(1, 1, 1), 3);
}

// A cancel ends with Cancel (2) when the box has that button, and with OK (5) on a box whose only
// button is OK.
TEST_F(ScriptedBox, EscapeMeansCancelOrOk)
{
    queueCancel();
    EXPECT_EQ(show(4, 1, 1), 2) << "Retry/Cancel: Escape is Cancel";
    queueCancel();
    EXPECT_EQ(show(2, 2, 1), 5) << "an OK box: Escape is OK";
    queueCancel();
    EXPECT_EQ(show(6, 3, 1), 2) << "Yes/No/Cancel: Escape is Cancel";
}

// A person could not have pressed it: the script is wrong at that answer's
// line, and the box waits for the next answer, or without one closes as
// Escape closes it.
TEST_F(ScriptedBox, AnswerNamingNoButtonOfTheBoxIsAScriptError)
{
    // A script runner that only notes the errors reported to it.
    struct ErrorRecorder : platform::ScriptDriver {
        // The recorder does nothing when woken; only the errors it is told about matter here.
        void wake() override { }
        void scriptError(int line, const QString& why) override { errors.emplace_back(line, why); }
        std::vector<std::pair<int, QString>> errors;
    } recorder;
    platform::setScriptDriver(&recorder);
    std::vector<std::pair<int, QString>>& errors = recorder.errors;
    // Unlike queueButton, this helper sets the answer's kind and its script line, and that line is
    // what the reported error names.
    const auto queue = [](ScriptAnswer::Kind kind, const char* text, int line) {
        ScriptAnswer answer;
        answer.kind = kind;
        answer.text = QString::fromLatin1(text);
        answer.line = line;
        AnswerQueue::instance().add(answer);
    };
    queue(ScriptAnswer::Kind::Button, "Yes", 3);
    queue(ScriptAnswer::Kind::Button, "Retry", 4);
    EXPECT_EQ(show(4, 1, 1), 6) << "Retry/Cancel";
    // Here the wrong answer is the last one queued, so the OK box closes as Escape does and
    // returns 5.
    queue(ScriptAnswer::Kind::Button, "Yes", 5);
    EXPECT_EQ(show(2, 2, 1), 5) << "an OK box, unanswered after the wrong answer";
    queue(ScriptAnswer::Kind::Text, "Yes", 6);
    EXPECT_EQ(show(2, 2, 1), 5) << "an OK box given a text";
    const std::vector<std::pair<int, QString>> expected = {
        { 3, QStringLiteral("the message box has no Yes: answer Retry or Cancel") },
        { 5, QStringLiteral("the message box has no Yes: answer OK") },
        { 6, QStringLiteral("a message box takes a button: answer OK") },
    };
    EXPECT_EQ(errors, expected);
}

// Closed without one of its buttons, a Yes/No or Abort/Retry/Ignore box
// would hand the program an answer it can never get: the run ends first,
// scripted or unattended.
TEST_F(ScriptedBox, BoxWithoutCancelOrOkEndsTheRunWhenCancelledOrUnanswered)
{
    // The "threadsafe" style starts the test binary again and runs this test up to the death
    // statement, rather than forking the process that is already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int type;
        bool cancel;   // answer cancel, else no answer at all
        bool scripted; // else unattended
        int status;
        // EXPECT_EXIT matches this text as a regular expression against the child's standard
        // error.
        const char* why;
    } cases[] = {
        { 5, true, true, 2, "the message box has no Cancel: answer Yes or No" },
        { 1, true, true, 2, "the message box has no Cancel: answer Abort, Retry or Ignore" },
        { 5, false, true, 2, "no answer is queued for \"EkAPI\", and the message box has no Cancel: answer Yes or No" },
        { 1, false, false, 1, "nobody can answer \"EkAPI\", and it has no Cancel or OK" },
    };
    for (const auto& c : cases) {
        // The child runs the test again from the start, so it queues this cancel too before the
        // death statement.
        if (c.cancel)
            queueCancel();
        // The mode changes only inside the death statement, that is, only in the child. The parent
        // stays in the scripted mode set by SetUp.
        const auto unattendedIfSo = [&c] {
            RunMode::instance().setScripted(c.scripted);
            RunMode::instance().setUnattended(!c.scripted);
        };
        EXPECT_EXIT((unattendedIfSo(), show(c.type, 3, 1)), ::testing::ExitedWithCode(c.status), c.why) << c.type;
        // Only the child ever consumes the cancel, so the parent's copy is cleared here; otherwise
        // it would carry over into the next case.
        AnswerQueue::instance().clear();
    }
}

// A person at the box: Escape or the close box, then, if the box is still
// up, a click on one of its buttons.
TEST(MessageBoxForAPerson, EscapeAndTheCloseBoxEndOnlyABoxWithCancelOrOk)
{
    namespace id = platform::id;
    enum class Dismissal { Escape, CloseBox };
    struct Case {
        platform::MessageBoxCodes codes;
        Dismissal dismissal;
        // When the box stays open, this button is clicked to end it. NoButton means the dismissal
        // alone must have closed the box.
        QMessageBox::StandardButton clickedAfter; // NoButton: the box must have closed
        int result;
    };
    // Yes/No and Abort/Retry/Ignore ignore both Escape and the close box. The other boxes close,
    // giving Cancel, or OK on a box with only OK.
    const Case cases[] = {
        { { platform::box::YesNo }, Dismissal::Escape, QMessageBox::Yes, id::Yes },
        { { platform::box::YesNo }, Dismissal::CloseBox, QMessageBox::Yes, id::Yes },
        { { platform::box::AbortRetryIgnore }, Dismissal::Escape, QMessageBox::Retry, id::Retry },
        { { platform::box::AbortRetryIgnore }, Dismissal::CloseBox, QMessageBox::Retry, id::Retry },
        { { platform::box::YesNoCancel }, Dismissal::CloseBox, QMessageBox::NoButton, id::Cancel },
        { { platform::box::OkCancel }, Dismissal::Escape, QMessageBox::NoButton, id::Cancel },
        { { platform::box::RetryCancel }, Dismissal::Escape, QMessageBox::NoButton, id::Cancel },
        { { platform::box::Ok }, Dismissal::Escape, QMessageBox::NoButton, id::Ok },
        { { platform::box::Ok }, Dismissal::CloseBox, QMessageBox::NoButton, id::Ok },
    };
    for (const Case& c : cases) {
        bool stayedOpen = false;
        QTimer::singleShot(0, [&c, &stayedOpen] {
            QMessageBox* box = shownBox();
            ASSERT_NE(box, nullptr);
            if (c.dismissal == Dismissal::Escape) {
                // sendEvent delivers the key press directly to the box and returns once it has
                // been handled, so isVisible below already reflects the result.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
            } else {
                box->close();
            }
            stayedOpen = box->isVisible();
            // Whatever happened, the box must end so that the test goes on.
            if (stayedOpen)
                (c.clickedAfter != QMessageBox::NoButton ? box->button(c.clickedAfter) : box->buttons().front())
                    ->click();
        });
        const int result = platform::messageBox(nullptr, QStringLiteral("EkAPI"), QStringLiteral("Question?"), c.codes);
        // The box should stay open exactly in the cases that name a button to click after the
        // dismissal.
        EXPECT_EQ(stayedOpen, c.clickedAfter != QMessageBox::NoButton) << c.codes.type;
        EXPECT_EQ(result, c.result) << c.codes.type;
    }
}

} // namespace
