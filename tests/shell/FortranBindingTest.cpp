// A FORTRAN user program, built with gfortran against the library, driven end
// to end: its menus, a pick, a message box and a saved document.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

namespace {

TEST(FortranBinding, MenusPicksMessageBoxesAndDocumentsWork)
{
    TempDir dir;
    const std::string doc = dir.path("count.eka");
    const ScriptedRun r = runScript(FORTRAN_PROGRAM, "",
                                    "menu \"Doc/Count\"\nmenu 1 1\nanswer button OK\nmenu 1 2\n"
                                    "file saveas \"" + doc + "\"\n",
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

} // namespace
