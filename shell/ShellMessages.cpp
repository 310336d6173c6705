#include "shell/ShellMessages.h"

#include "platform/automation/Automation.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"

namespace shell {

namespace {

int showShellBox(const QString& text, unsigned icon)
{
    platform::Automation& automation = platform::Automation::instance();
    if (automation.unattended()) {
        automation.reportUnattended(text);
        return platform::id::Ok;
    }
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
