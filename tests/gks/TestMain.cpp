#include "platform/QtMessageFilter.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Fonts need an application object; the offscreen platform keeps everything
// off any screen. Death tests re-run this binary, so they get one too.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Keep the headless platform's known noise out of the test output, as the
    // program does.
    platform::installQtMessageFilter();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
