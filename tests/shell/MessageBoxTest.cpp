// ekmessagebox: the user program's codes, the platform's flags and the
// buttons a scripted person presses.
#include "api/ekapi.h"
#include "platform/automation/Automation.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCodes.h"
#include "shell/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using platform::Automation;
using platform::ScriptAnswer;

TEST(MessageBox, CodesTranslateToPlatformFlags)
{
    struct Case {
        int type, icon, def;
        unsigned flags;
    };
    const Case cases[] = {
        { 1, 1, 1, 0x2 | 0x30 }, { 2, 2, 1, 0x0 | 0x40 },       { 3, 3, 2, 0x1 | 0x20 | 0x100 },
        { 4, 4, 3, 0x5 | 0x10 | 0x200 }, { 5, 1, 2, 0x4 | 0x30 | 0x100 }, { 6, 2, 3, 0x3 | 0x40 | 0x200 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::messageBoxFlags(c.type, c.icon, c.def), c.flags) << c.type << " " << c.icon << " " << c.def;
}

TEST(MessageBox, ButtonsTranslateToAlphabeticalCodes)
{
    namespace id = platform::id;
    const std::pair<int, int> cases[] = {
        { id::Abort, 1 }, { id::Cancel, 2 }, { id::Ignore, 3 }, { id::No, 4 },
        { id::Ok, 5 },    { id::Retry, 6 },  { id::Yes, 7 },    { id::None, 0 },
    };
    for (const auto& [button, code] : cases)
        EXPECT_EQ(platform::resultCode(button), code) << button;
}

class ScriptedBox : public ::testing::Test {
protected:
    void SetUp() override { Automation::instance().setScripted(true); }
    void TearDown() override
    {
        Automation::instance().clearAnswers();
        Automation::instance().setScripted(false);
        Automation::instance().setScriptDriver(nullptr);
    }
    static void queueButton(const char* name)
    {
        ScriptAnswer answer;
        answer.kind = ScriptAnswer::Kind::Button;
        answer.text = QString::fromLatin1(name);
        Automation::instance().queueAnswer(answer);
    }
    static void queueCancel()
    {
        Automation::instance().queueAnswer(ScriptAnswer {});
    }
    static int show(int type, int icon, int def)
    {
        return ekmessagebox("Question?", &type, &icon, &def);
    }
};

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
        void wake() override { }
        void scriptError(int line, const QString& why) override { errors.emplace_back(line, why); }
        std::vector<std::pair<int, QString>> errors;
    } recorder;
    Automation::instance().setScriptDriver(&recorder);
    std::vector<std::pair<int, QString>>& errors = recorder.errors;
    const auto queue = [](ScriptAnswer::Kind kind, const char* text, int line) {
        ScriptAnswer answer;
        answer.kind = kind;
        answer.text = QString::fromLatin1(text);
        answer.line = line;
        Automation::instance().queueAnswer(answer);
    };
    queue(ScriptAnswer::Kind::Button, "Yes", 3);
    queue(ScriptAnswer::Kind::Button, "Retry", 4);
    EXPECT_EQ(show(4, 1, 1), 6) << "Retry/Cancel";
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int type;
        bool cancel; // answer cancel, else no answer at all
        bool scripted; // else unattended
        int status;
        const char* why;
    } cases[] = {
        { 5, true, true, 2, "the message box has no Cancel: answer Yes or No" },
        { 1, true, true, 2, "the message box has no Cancel: answer Abort, Retry or Ignore" },
        { 5, false, true, 2, "no answer is queued for \"EkAPI\", and the message box has no Cancel: answer Yes or No" },
        { 1, false, false, 1, "nobody can answer \"EkAPI\", and it has no Cancel or OK" },
    };
    for (const auto& c : cases) {
        if (c.cancel)
            queueCancel();
        const auto unattendedIfSo = [&c] {
            Automation::instance().setScripted(c.scripted);
            Automation::instance().setUnattended(!c.scripted);
        };
        EXPECT_EXIT((unattendedIfSo(), show(c.type, 3, 1)), ::testing::ExitedWithCode(c.status), c.why) << c.type;
        Automation::instance().clearAnswers();
    }
}

// A person at the box: Escape or the close box, then, if the box is still
// up, a click on one of its buttons.
TEST(MessageBoxForAPerson, EscapeAndTheCloseBoxEndOnlyABoxWithCancelOrOk)
{
    namespace mb = platform::mb;
    namespace id = platform::id;
    enum class Dismissal { Escape, CloseBox };
    struct Case {
        unsigned flags;
        Dismissal dismissal;
        QMessageBox::StandardButton clickedAfter; // NoButton: the box must have closed
        int result;
    };
    const Case cases[] = {
        { mb::YesNo, Dismissal::Escape, QMessageBox::Yes, id::Yes },
        { mb::YesNo, Dismissal::CloseBox, QMessageBox::Yes, id::Yes },
        { mb::AbortRetryIgnore, Dismissal::Escape, QMessageBox::Retry, id::Retry },
        { mb::AbortRetryIgnore, Dismissal::CloseBox, QMessageBox::Retry, id::Retry },
        { mb::YesNoCancel, Dismissal::CloseBox, QMessageBox::NoButton, id::Cancel },
        { mb::OkCancel, Dismissal::Escape, QMessageBox::NoButton, id::Cancel },
        { mb::RetryCancel, Dismissal::Escape, QMessageBox::NoButton, id::Cancel },
        { mb::Ok, Dismissal::Escape, QMessageBox::NoButton, id::Ok },
        { mb::Ok, Dismissal::CloseBox, QMessageBox::NoButton, id::Ok },
    };
    for (const Case& c : cases) {
        bool stayedOpen = false;
        QTimer::singleShot(0, [&c, &stayedOpen] {
            QMessageBox* box = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible())
                    box = shown;
            ASSERT_NE(box, nullptr);
            if (c.dismissal == Dismissal::Escape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
            } else {
                box->close();
            }
            stayedOpen = box->isVisible();
            // Whatever happened, the box must end so that the test goes on.
            if (stayedOpen)
                (c.clickedAfter != QMessageBox::NoButton ? box->button(c.clickedAfter) : box->buttons().front())->click();
        });
        const int result = platform::messageBox(nullptr, QStringLiteral("EkAPI"), QStringLiteral("Question?"), c.flags);
        EXPECT_EQ(stayedOpen, c.clickedAfter != QMessageBox::NoButton) << c.flags;
        EXPECT_EQ(result, c.result) << c.flags;
    }
}

} // namespace
