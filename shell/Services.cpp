#include "shell/Services.h"

#include "platform/FatalError.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/MessageBoxCodes.h"

namespace shell {

namespace {

// The low 8 bits of component x 255, truncated toward zero. A component far
// outside 0..1 (or not a number) must not overflow the conversion.
int componentByte(float component)
{
    const double scaled = double(component) * 255.0;
    if (!(scaled > -2147483648.0 && scaled < 2147483648.0))
        return 0;
    return int(scaled) & 0xFF;
}

} // namespace

unsigned messageBoxFlags(int boxType, int icon, int defaultButton)
{
    const std::optional<unsigned> type = platform::boxTypeFlag(boxType);
    if (!type)
        platform::fatalApiError("ekmessagebox - invalid box type", { platform::namedValue("box type", boxType) });
    const std::optional<unsigned> iconBits = platform::boxIconFlag(icon);
    if (!iconBits)
        platform::fatalApiError("ekmessagebox - invalid icon type", { platform::namedValue("icon", icon) });
    const std::optional<unsigned> defaultBits = platform::defaultButtonFlag(defaultButton);
    if (!defaultBits)
        platform::fatalApiError("ekmessagebox - invalid default button",
                                { platform::namedValue("default button", defaultButton) });
    return *type | *iconBits | *defaultBits;
}

int messageBoxService(const QString& text, int boxType, int icon, int defaultButton)
{
    const unsigned flags = messageBoxFlags(boxType, icon, defaultButton);
    const int pressed = platform::messageBox(platform::MainWindow::instance(), QStringLiteral("EkAPI"), text, flags);
    platform::recordMessageBox(flags, text, pressed);
    return platform::resultCode(pressed);
}

int colourValueFromComponents(float red, float green, float blue)
{
    return componentByte(red) | (componentByte(green) << 8) | (componentByte(blue) << 16);
}

void componentsFromColourValue(int value, float& red, float& green, float& blue)
{
    red = float(value & 0xFF) / 255.0f;
    green = float((value >> 8) & 0xFF) / 255.0f;
    blue = float((value >> 16) & 0xFF) / 255.0f;
}

} // namespace shell
