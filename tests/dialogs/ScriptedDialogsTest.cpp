#include "DialogTestSupport.h"

#include <QFile>
#include <QProcess>

// The dialogs in the whole program: a FORTRAN user program opens each one
// from its menu, a script answers them, and the transcript shows what the
// program got back.
using ScriptedDialogs = DialogTest;

TEST_F(ScriptedDialogs, FortranProgramGetsWhatTheScriptAnswers)
{
    writeFile("dialogs.script",
              "answer text 7\n"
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
              "menu \"Dialogs/View a file...\"\n");
    QProcess program;
    program.setWorkingDirectory(QFile::decodeName(pathOf("")));
    program.start(QStringLiteral(TRY_DIALOGS_PROGRAM),
                  { "--script", QFile::decodeName(pathOf("dialogs.script")), "--transcript",
                    QFile::decodeName(pathOf("run.txt")) });
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    QFile run(QFile::decodeName(pathOf("run.txt")));
    ASSERT_TRUE(run.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(run.readAll()).split('\n');
    // Only the dialogs and what the program reports of them. Line 4 of the
    // list is the second piece of the file's 150-character third line.
    lines.removeIf([](const QString& line) {
        return !line.startsWith("dialog ") && !line.startsWith("refused ") && !line.startsWith("messagebox ");
    });
    const QStringList expected = {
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
