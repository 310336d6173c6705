// The demonstration's document: one block of 8974 bytes and nothing else.
#include "DemoRun.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(DemoDocument, FirstSaveWritesTheBlockAsZeros)
{
    TempDir dir;
    const DemoRun r = runDemo("file saveas \"" + dir.path("first.eka") + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_EQ(readFile(dir.path("first.eka")), std::string(8974, '\0'));
}

TEST(DemoDocument, OpenedBlockIsSavedBackByteForByteAlsoAfterFileNew)
{
    TempDir dir;
    // Any bytes at all, NaN patterns among the reals included.
    std::mt19937 random(8974);
    std::string block(8974, '\0');
    for (char& byte : block)
        byte = char(random() & 0xFF);
    block.replace(450, 4, "\x01\x00\x80\x7F", 4); // a signalling NaN as the first real
    writeFile(dir.path("in.eka"), block);
    const DemoRun r = runDemo("file saveas \"" + dir.path("again.eka") + "\"\nfile new\nfile saveas \""
                                  + dir.path("after-new.eka") + "\"\n",
                              dir, { dir.path("in.eka") });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_EQ(readFile(dir.path("again.eka")), block);
    EXPECT_EQ(readFile(dir.path("after-new.eka")), block) << "a new document keeps the block of the last one opened";
}

} // namespace
