#include "platform/QtMessageFilter.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>

// The in-process tests open dialogs, so they need an application object; the
// offscreen platform keeps them off any screen.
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
    return RUN_ALL_TESTS();
}
