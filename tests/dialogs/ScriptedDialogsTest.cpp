/*
 * Runs the dialog-trying program as a child with a script that queues answers before each menu
 * pick. It then keeps only the dialog, refused and messagebox lines of the transcript. These are
 * compared with what each dialog returned and what the program reported of it.
 */
#include "ScriptedRun.h"

#include <gtest/gtest.h>

// The dialogs in the whole program: a FORTRAN user program opens each one
// from its menu, a script answers them, and the transcript shows what the
// program got back.
TEST(ScriptedDialogs, FortranProgramGetsWhatTheScriptAnswers)
{
    // Answers come before the menu pick that opens their dialog. The integer dialog refuses 7 as
    // outside -5..5 and takes 4. The real dialog refuses "2,5" and takes 2.25. The file viewer is
    // closed by the cancel.
    const std::string script = "answer text 7\n"
                               "answer text 4\n"
                               "answer button OK\n"
                               "menu \"Dialogs/Integer...\"\n"
                               "answer text \"2,5\"\n"
                               "answer text 2.25\n"
                               "answer button OK\n"
                               "menu \"Dialogs/Real...\"\n"
                               "answer text abc\n"
                               "answer button OK\n"
                               "menu \"Dialogs/Text...\"\n"
                               "answer select 3\n"
                               "answer button OK\n"
                               "menu \"Dialogs/List...\"\n"
                               "answer select 4\n"
                               "answer button OK\n"
                               "menu \"Dialogs/List a file...\"\n"
                               "answer cancel\n"
                               "menu \"Dialogs/View a file...\"\n";
    TempDir dir;
    const ScriptedRun r = runScript(TRY_DIALOGS_PROGRAM, "", script, dir);
    // A hang stops the test here, before the exit status is looked at.
    ASSERT_FALSE(r.child.timedOut);
    // A status of 128 or more is taken as the child ending on a signal.
    EXPECT_LT(r.child.exitStatus, 128) << "ended by a signal";
    EXPECT_EQ(r.child.exitStatus, 0) << r.child.err;
    ASSERT_FALSE(r.transcript.empty());

    // Only the dialogs and what the program reports of them. Line 4 of the
    // list is the second piece of the file's 150-character third line.
    std::vector<std::string> lines;
    // rfind from position 0 keeps a line only when it starts with one of the three prefixes.
    for (const std::string& line : r.transcript)
        if (line.rfind("dialog ", 0) == 0 || line.rfind("refused ", 0) == 0 || line.rfind("messagebox ", 0) == 0)
            lines.push_back(line);
    // The string dialog's result comes back blank-padded to the 20 characters it allows, and the
    // list-a-file answer is a 40-character piece.
    const std::vector<std::string> expected = {
        "refused \"Please enter an integer between -5 and 5.\"",
        "dialog \"Enter an integer value\" \"How many apples, from -5 to 5?\" -> 4",
        "messagebox 2 2 1 \"ekintdlg returned 4\" -> 5",
        "refused \"Please enter a number between 0.5 and 2.5.\"",
        "dialog \"Enter a real value\" \"Scale factor, from 0.5 to 2.5?\" -> 2.25",
        "messagebox 2 2 1 \"ekrealdlg returned 2.250\" -> 5",
        "dialog \"Type text\" \"Your name, up to 20 characters?\" -> \"abc\"",
        "messagebox 2 2 1 \"ekstringdlg returned [abc                 ]\" -> 5",
        "dialog \"Select from list\" \"Which animal?\" -> 3",
        "messagebox 2 2 1 \"eklistboxdlg returned 3\" -> 5",
        "dialog \"Select from list\" \"Pick a line of dlgtry.txt\" -> 4 \"9012345678901234567890123456789012345678\"",
        "messagebox 2 2 1 \"ekfilelistboxdlg returned line 4: [9012345678901234567890123456789012345678]\" -> 5",
        "dialog \"List a file\" \"dlgtry.txt\" -> cancel",
    };
    EXPECT_EQ(lines, expected);
}
