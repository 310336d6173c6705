/*
 * Decides, before Qt starts, whether this run can find a screen. choosePlatformWithoutDisplay
 * leaves the run untouched when a display or platform is already named. It sets QT_QPA_PLATFORM to
 * offscreen when the command line holds an option that needs no screen. Otherwise it warns once
 * and returns false. Setting the variable only takes effect if it happens before Qt picks its
 * platform plugin.
 */
#include "shell/WithoutDisplay.h"

#include "platform/diagnostics/Logging.h"

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <string_view>

namespace shell {

namespace {

bool displayOrPlatformNamed(int argc, char** argv)
{
    // An empty variable counts as unset, so a DISPLAY set to nothing still leads to a refusal.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=")
            || arg.starts_with("--platform="))
            return true;
    }
    return false;
}

// The command line's options that need no screen, in any of the forms the
// command-line parser takes ("-p DOC", "--print=DOC", "--script FILE" ...).
bool needsNoScreen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // After "--" every argument is an operand, even one spelled "-p", so scanning stops there.
        if (arg == "--")
            return false;
        // Cuts any "=value", so "--print=DOC" compares as "--print"; with no '=', find gives npos
        // and the whole argument stays.
        arg = arg.substr(0, arg.find('='));
        for (const char* option : { "-p", "--print", "-print", "--script", "-script", "-h", "--help", "-help", "-?",
                                    "--help-all", "-v", "--version", "-version" })
            if (arg == option)
                return true;
    }
    return false;
}

} // namespace

bool choosePlatformWithoutDisplay(int argc, char** argv)
{
    if (displayOrPlatformNamed(argc, argv))
        return true;
    if (needsNoScreen(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        return true;
    }
    qCWarning(platform::lcRun,
              "this program needs a display for its window, and neither DISPLAY nor "
              "WAYLAND_DISPLAY is set (-p and --script run without one)");
    return false;
}

} // namespace shell
