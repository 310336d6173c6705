#include "shell/ShellMessages.h"

#include "platform/Automation.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"

namespace shell {

namespace {

int showShellBox(const QString& text, unsigned icon)
{
    const int pressed = platform::messageBox(platform::MainWindow::instance(), QStringLiteral("EkAPI"), text,
                                             platform::mb::Ok | icon);
    recordDialog(QStringLiteral("EkAPI"), text, platform::buttonName(pressed));
    return pressed;
}

} // namespace

int showShellError(const QString& text)
{
    return showShellBox(text, platform::mb::IconExclamation);
}

int showShellWarning(const QString& text)
{
    return showShellBox(text, platform::mb::IconInformation);
}

void recordDialog(const QString& caption, const QString& prompt, const QString& answer)
{
    platform::Automation::instance().recordDialog(caption, prompt, answer);
}

} // namespace shell
