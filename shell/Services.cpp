#include "shell/Services.h"

#include "platform/Automation.h"
#include "platform/FatalError.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"

namespace shell {

namespace {

unsigned boxTypeFlag(int boxType)
{
    namespace mb = platform::mb;
    switch (boxType) {
    case 1: return mb::AbortRetryIgnore;
    case 2: return mb::Ok;
    case 3: return mb::OkCancel;
    case 4: return mb::RetryCancel;
    case 5: return mb::YesNo;
    case 6: return mb::YesNoCancel;
    default: platform::fatalApiError("ekmessagebox - invalid box type", { platform::namedValue("box type", boxType) });
    }
}

unsigned iconFlag(int icon)
{
    namespace mb = platform::mb;
    switch (icon) {
    case 1: return mb::IconExclamation;
    case 2: return mb::IconInformation;
    case 3: return mb::IconQuestion;
    case 4: return mb::IconStop;
    default: platform::fatalApiError("ekmessagebox - invalid icon type", { platform::namedValue("icon", icon) });
    }
}

unsigned defaultButtonFlag(int defaultButton)
{
    namespace mb = platform::mb;
    switch (defaultButton) {
    case 1: return 0;
    case 2: return mb::DefButton2;
    case 3: return mb::DefButton3;
    default:
        platform::fatalApiError("ekmessagebox - invalid default button",
                                { platform::namedValue("default button", defaultButton) });
    }
}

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
    const unsigned type = boxTypeFlag(boxType);
    const unsigned iconBits = iconFlag(icon);
    return type | iconBits | defaultButtonFlag(defaultButton);
}

int buttonCode(int buttonId)
{
    namespace id = platform::id;
    switch (buttonId) {
    case id::Abort: return 1;
    case id::Cancel: return 2;
    case id::Ignore: return 3;
    case id::No: return 4;
    case id::Ok: return 5;
    case id::Retry: return 6;
    case id::Yes: return 7;
    default: return 0;
    }
}

int messageBoxService(const QString& text, int boxType, int icon, int defaultButton)
{
    const unsigned flags = messageBoxFlags(boxType, icon, defaultButton);
    const int pressed = platform::messageBox(platform::MainWindow::instance(), QStringLiteral("EkAPI"), text, flags);
    const int code = buttonCode(pressed);
    platform::Automation::instance().record(QStringLiteral("messagebox %1 %2 %3 %4 -> %5")
                                                .arg(boxType)
                                                .arg(icon)
                                                .arg(defaultButton)
                                                .arg(platform::Automation::quoted(text))
                                                .arg(code));
    return code;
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
