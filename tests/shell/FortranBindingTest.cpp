// A FORTRAN user program, built with gfortran against the library, driven end
// to end: its menus, a pick, a message box and a saved document.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string sourceText(const std::string& relativePath)
{
    std::ifstream file(std::string(EKAPI_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> namesMatching(std::string text, const std::regex& comment, const std::regex& declaration)
{
    text = std::regex_replace(text, comment, " ");
    std::set<std::string> names;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), declaration); m != std::sregex_iterator(); ++m) {
        std::string name = (*m)[1];
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        names.insert(name);
    }
    return names;
}

// The API routines the C header declares; the entry routines that the user
// program supplies end in an underscore and are not among them.
std::set<std::string> headerRoutines()
{
    const std::regex comment(R"(/\*[^*]*\*+([^/*][^*]*\*+)*/)");
    const std::regex declaration(R"(\b(ek[a-z0-9]*[a-z0-9])\s*\()");
    return namesMatching(sourceText("include/ekapi.h"), comment, declaration);
}

std::set<std::string> moduleInterfaces()
{
    const std::regex comment(R"(![^\n]*)");
    const std::regex declaration(R"((?:subroutine|function)\s+(ek\w+)\s*\()", std::regex::icase);
    return namesMatching(sourceText("include/ekapi.f90"), comment, declaration);
}

TEST(FortranBinding, ModuleHasAnInterfaceForEveryRoutineOfTheHeader)
{
    const std::set<std::string> header = headerRoutines();
    const std::set<std::string> module = moduleInterfaces();
    ASSERT_FALSE(header.empty());
    for (const std::string& name : header)
        EXPECT_TRUE(module.count(name)) << name << " is in ekapi.h but has no interface in ekapi.f90";
    for (const std::string& name : module)
        EXPECT_TRUE(header.count(name)) << name << " has an interface in ekapi.f90 but is not in ekapi.h";
}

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
