/*
 * Checks the three message box codes, shows the box over the main window, records it through
 * platform::recordMessageBox and turns the pressed button into the API's result code. Any code out
 * of range is fatal before a box appears. It also converts between float colour components and the
 * packed platform value: a component becomes a byte by truncation, so 0.5 becomes 127 and comes
 * back as 127/255, about 0.498.
 */
#include "shell/Services.h"

#include "binding/FatalError.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCodes.h"

using platform::gdi::blueOf;
using platform::gdi::ColourRef;
using platform::gdi::greenOf;
using platform::gdi::redOf;
using platform::gdi::rgbColour;

namespace shell {

namespace {

// The low 8 bits of component x 255, truncated toward zero. A component far
// outside 0..1 (or not a number) must not overflow the conversion.
std::uint8_t componentByte(float component)
{
    // Done in double so the range test sees the true product; 1.5 gives 382.5, then 382, whose low
    // byte is 126.
    const double scaled = double(component) * 255.0;
    // The negated test also catches NaN, where every comparison is false; such values give 0
    // instead of an undefined conversion to int.
    if (!(scaled > -2147483648.0 && scaled < 2147483648.0))
        return 0;
    return std::uint8_t(int(scaled) & 0xFF);
}

} // namespace

platform::MessageBoxCodes messageBoxCodes(int boxType, int icon, int defaultButton)
{
    if (!platform::isBoxType(boxType))
        binding::fatalApiError("ekmessagebox - invalid box type", { binding::namedValue("box type", boxType) });
    if (!platform::isBoxIcon(icon))
        binding::fatalApiError("ekmessagebox - invalid icon type", { binding::namedValue("icon", icon) });
    if (!platform::isDefaultButton(defaultButton))
        binding::fatalApiError("ekmessagebox - invalid default button",
                               { binding::namedValue("default button", defaultButton) });
    return { boxType, icon, defaultButton };
}

int messageBoxService(const QString& text, int boxType, int icon, int defaultButton)
{
    const platform::MessageBoxCodes codes = messageBoxCodes(boxType, icon, defaultButton);
    // The raw platform button is what gets recorded; only the return value is renumbered by
    // resultCode.
    const int pressed = platform::messageBox(platform::MainWindow::instance(), QStringLiteral("EkAPI"), text, codes);
    platform::recordMessageBox(codes, text, pressed);
    return platform::resultCode(pressed);
}

int colourValueFromComponents(float red, float green, float blue)
{
    return int(rgbColour(componentByte(red), componentByte(green), componentByte(blue)));
}

void componentsFromColourValue(int value, float& red, float& green, float& blue)
{
    const ColourRef colour = ColourRef(value);
    red = float(redOf(colour)) / 255.0f;
    green = float(greenOf(colour)) / 255.0f;
    blue = float(blueOf(colour)) / 255.0f;
}

} // namespace shell
