// ekmessagebox: the user program's codes, the platform's flags and the
// buttons a scripted person presses.
#include "ekapi.h"
#include "platform/Automation.h"
#include "platform/MessageBox.h"
#include "shell/Services.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(shell::buttonCode(button), code) << button;
}

class ScriptedBox : public ::testing::Test {
protected:
    void SetUp() override { Automation::instance().setScripted(true); }
    void TearDown() override
    {
        Automation::instance().clearAnswers();
        Automation::instance().setScripted(false);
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

TEST_F(ScriptedBox, EscapeMeansCancelOrOkAndANameTheBoxLacksIsPassedOver)
{
    queueCancel();
    EXPECT_EQ(show(4, 1, 1), 2) << "Retry/Cancel: Escape is Cancel";
    queueCancel();
    EXPECT_EQ(show(2, 2, 1), 5) << "an OK box: Escape is OK";
    queueButton("Yes");
    queueButton("Retry");
    EXPECT_EQ(show(4, 1, 1), 6) << "Yes is no button of a Retry/Cancel box";
}

} // namespace
