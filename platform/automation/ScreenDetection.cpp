/*
 * Tells a screenless run by Qt's platform plugin name: offscreen and minimal show nothing.
 */
#include "platform/automation/ScreenDetection.h"

#include <QGuiApplication>

namespace platform {

bool platformHasNoScreen()
{
    const QString platformName = QGuiApplication::platformName();
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

} // namespace platform
