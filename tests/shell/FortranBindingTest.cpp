// A FORTRAN user program, built with gfortran against the library, driven end
// to end: its menus, a pick, a message box and a saved document. binding.f90
// gives "Doc/Count" the value 7 (it adds 10 P + K to its count) and
// "Doc/Show" 8, after a separator.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

namespace {

TEST(FortranBinding, MenusPicksMessageBoxesAndDocumentsWork)
{
    TempDir dir;
    const std::string doc = dir.path("count.eka");
    const ScriptedRun r = runScript(FORTRAN_PROGRAM, "",
                                    "menu \"Doc/Count\"\nmenu 1 1\nanswer button OK\nmenu 1 2\n"
                                    "file saveas \""
                                        + doc + "\"\n",
                                    dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.has("title \"Binding test\""));
    EXPECT_TRUE(r.has("call EKMENU 1 1 7"));
    EXPECT_TRUE(r.has("call EKMENU 1 2 8")) << "numbering goes on across the separator";
    EXPECT_TRUE(r.has("messagebox 2 2 1 \"count is  22\" -> 5")) << r.text();
    const std::string expected = std::string("\x16\x00\x00\x00", 4) + std::string("\x00\x00\x80\x3F", 4)
        + std::string("\x16\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x01\x00\x00", 12);
    EXPECT_EQ(readFile(doc), expected);
}

// Under implicit typing every EK name is REAL: a program that declares
// nothing would read ekaddpulldown's INTEGER 1 as a tiny REAL, pass 0 to
// ekaddmenuitem and end with "illegal pulldown". The include file declares
// the types.
TEST(FortranBinding, Fortran77ProgramThatDeclaresNothingWorksThroughTheIncludeFile)
{
    TempDir dir;
    const ScriptedRun r = runScript(IMPLICIT_F77_PROGRAM, "",
                                    "answer text \"7\"\nanswer text \"1.25\"\nanswer button OK\n"
                                    "menu \"Try/Ask\"\n",
                                    dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.has("title \"Implicit\""));
    EXPECT_TRUE(r.has("messagebox 2 2 1 \"n  7 x 1.250\" -> 5")) << r.text();
}

// The module passes a text without CHAR(0) as it is, and reads nothing after
// it: COMMON holds 'Hello', then 'Goodbye', then 'XYZ' and a NUL.
TEST(FortranBinding, ModuleReadsATextWithoutNulNoFurtherThanItsEnd)
{
    TempDir dir;
    const ScriptedRun r =
        runScript(MODULE_CHECKS_PROGRAM, "", "answer button OK\nanswer button OK\nmenu \"Check/Unended\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.has("title \"Hello\"")) << r.text();
    EXPECT_TRUE(r.has("messagebox 2 2 1 \"Goodbye\" -> 5")) << r.text();
}

// A text that fits its variable comes back whole; an initial text needs no
// CHAR(0), and a cancel leaves it exactly as it was. (A length larger than
// the variable ends the program: tests/fatal.)
TEST(FortranBinding, ModuleHandsBackATextThatFitsItsVariable)
{
    struct Case {
        const char* item;
        const char* answers;
        const char* shown;
    };
    const Case cases[] = {
        { "String fits", "answer text \"Ann\"\nanswer button OK\n", "[Ann       ] 7 7 7 7 7 7 7 7" },
        { "String unended", "answer text \"Ann\"\nanswer button OK\n", "[Ann       ] 7 7 7 7 7 7 7 7" },
        { "String unended", "answer cancel\nanswer button OK\n", "[Bob       ] 7 7 7 7 7 7 7 7" },
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ScriptedRun r =
            runScript(MODULE_CHECKS_PROGRAM, "", std::string(c.answers) + "menu \"Check/" + c.item + "\"\n", dir);
        ASSERT_EQ(r.child.exitStatus, 0) << c.item << "\n" << r.text() << r.child.err;
        EXPECT_TRUE(r.has("messagebox 2 2 1 \"" + std::string(c.shown) + "\" -> 5")) << r.text();
    }
}

} // namespace
