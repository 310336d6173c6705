// The page the help routine shows for the file a user program names: a
// program names its help file NAME.HLP, and the page is the HTML file of
// that name beside it.
#include "ChildRun.h"
#include "platform/ui/HelpViewer.h"

#include <gtest/gtest.h>

namespace {

TEST(Services, HelpFilesAreLookedForAsHtmlBesideTheHlpName)
{
    TempDir dir;
    writeFile(dir.path("EKAPI.html"), "<h1>Help</h1>");
    writeFile(dir.path("other.HTM"), "<h1>Other</h1>");
    writeFile(dir.path("plain.txt"), "text");
    const auto resolve = [](const std::string& name) {
        return platform::resolveHelpFile(QString::fromStdString(name)).toStdString();
    };
    EXPECT_EQ(resolve(dir.path("EKAPI.HLP")), dir.path("EKAPI.html"));
    EXPECT_EQ(resolve(dir.path("other.hlp")), dir.path("other.HTM"));
    EXPECT_EQ(resolve(dir.path("plain.txt")), dir.path("plain.txt"));
    EXPECT_EQ(resolve(dir.path("missing.HLP")), "");
    EXPECT_EQ(resolve(""), "");
}

} // namespace
