// The one main of every test suite (tests/TestSuite.cmake).
#include "platform/diagnostics/QtMessageFilter.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>

// The in-process tests draw text and open dialogs, so they need an
// application object; the offscreen platform keeps them off any screen.
// Death tests re-run this program, so they get one too.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Keep the headless platform's known noise out of the test output, as the
    // program does.
    platform::installQtMessageFilter();
    QApplication application(argc, argv);
    // Settings (the recent files of a document opened in-process) go to a
    // folder of Qt's for tests, not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    // A death test runs in a fresh copy of this program: a forked copy of a
    // process with Qt's threads could hang.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
