#pragma once

#include <QSettings>

#include <memory>

namespace platform {

// The program's own settings file (~/.config/NAME/NAME.conf, after the
// organisation and application names), or null when something other than a
// regular file has its name. Qt reads the settings with a blocking open as
// soon as they are made, and writes them through a new file that takes the
// old one's place: a pipe there would hold up the start-up for ever, and a
// device would be replaced by a file. Such a file is reported once on
// standard error, and the program goes on without settings.
std::unique_ptr<QSettings> openUserSettings();

} // namespace platform
