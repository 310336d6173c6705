/*
 * Shows the shell's own one-button boxes and writes dialog lines to the transcript. In an
 * unattended run no box appears: RunMode takes the text and Ok is returned as if pressed, and no
 * dialog line is recorded.
 */
#include "shell/ShellMessages.h"

#include "platform/automation/RunMode.h"
#include "platform/automation/Transcript.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"

namespace shell {

namespace {

int showShellBox(const QString& text, platform::box::Icon icon)
{
    platform::RunMode& mode = platform::RunMode::instance();
    if (mode.unattended()) {
        mode.reportUnattended(text);
        return platform::id::Ok;
    }
    // One Ok button, with button 1 as the default.
    const int pressed = platform::messageBox(platform::MainWindow::instance(), QStringLiteral("EkAPI"), text,
                                             { platform::box::Ok, icon, 1 });
    recordDialog(QStringLiteral("EkAPI"), text, platform::buttonName(pressed));
    return pressed;
}

} // namespace

int showShellError(const QString& text)
{
    return showShellBox(text, platform::box::Exclamation);
}

int showShellWarning(const QString& text)
{
    return showShellBox(text, platform::box::Information);
}

void recordDialog(const QString& caption, const QString& prompt, const QString& answer)
{
    platform::Transcript::instance().recordDialog(caption, prompt, answer);
}

} // namespace shell
