// Message box, file name, colour, help, title, About box and busy cursor.
#include "api/ekapi_routines.h"
#include "platform/automation/Transcript.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/text/CallerText.h"
#include "platform/ui/ColourDialog.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MainWindow.h"
#include "shell/AboutDlg.h"
#include "shell/BusyFlag.h"
#include "shell/FileNameRequest.h"
#include "shell/MainFrm.h"
#include "shell/Services.h"
#include "shell/ShellMessages.h"

using platform::gdi::blueOf;
using platform::gdi::ColourRef;
using platform::gdi::greenOf;
using platform::gdi::redOf;
using platform::gdi::rgbColour;

using platform::Transcript;
using namespace shell;

namespace {

// Unpacks a packed platform colour into a QColor with the byte layout that
// componentsFromColourValue reads.
QColor colourFromValue(int value)
{
    const ColourRef colour = ColourRef(value);
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

// Inverse of colourFromValue; QColor channels are already 0..255, so the casts keep every value.
int valueFromColour(const QColor& colour)
{
    return int(rgbColour(std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())));
}

// Shared by ekhelpcontents and ekhelpindex, which both open the contents. The name is trimmed, so
// a blank-padded caller buffer still names the file. A failure is shown in a shell error box and
// is not reported back to the caller.
void openHelp(const char* helpFile)
{
    const QString name = platform::textFromCaller(helpFile).trimmed();
    if (!platform::showHelpContents(platform::MainWindow::instance(), name))
        showShellError(QStringLiteral("Cannot open the help file %1.").arg(name));
}

} // namespace

namespace api {

// The codes are read through the caller's pointers once and passed on by value.
int ekmessagebox(const char* text, const int* boxType, const int* icon, const int* defaultButton)
{
    return messageBoxService(platform::textFromCaller(text), *boxType, *icon, *defaultButton);
}

int ekfilename(const int* save, char* name, const int* nameLength, const char* title, const char* defaultExtension,
               const char* initialDirectory, const int* numFilters, const char* descriptions,
               const int* descriptionLength, const char* patterns, const int* patternLength)
{
    FileNameArguments arguments;
    arguments.save = *save != 0;
    arguments.name = name;
    arguments.nameLength = *nameLength;
    arguments.title = title;
    arguments.defaultExtension = defaultExtension;
    arguments.initialDirectory = initialDirectory;
    arguments.filterCount = *numFilters;
    arguments.descriptions = descriptions;
    arguments.descriptionLength = *descriptionLength;
    arguments.patterns = patterns;
    arguments.patternLength = *patternLength;
    // fileNameRequest turns the caller's raw buffers and lengths into the dialog request,
    // including the title used in the transcript below.
    const platform::FileDialogRequest request = fileNameRequest(arguments);

    const std::optional<QString> chosen = platform::chooseFile(platform::MainWindow::instance(), request);
    // Recorded whether or not a file was chosen; quotedOrCancel gives either the quoted name or
    // the cancel answer.
    recordDialog(request.title, QString(), Transcript::quotedOrCancel(chosen));
    // On cancel an empty array still goes to copyToCaller, so the name buffer is written either
    // way; a chosen name is in the local 8-bit encoding.
    platform::copyToCaller(name, *nameLength, chosen ? chosen->toLocal8Bit() : QByteArray());
    return chosen ? 1 : 0;
}

int ekcolourdlg(float* red, float* green, float* blue, int* customColours)
{
    // The starting colour passes through the same truncating conversion, so a component of 0.5
    // reaches the dialog as 127.
    const QColor initial = colourFromValue(colourValueFromComponents(*red, *green, *blue));
    // customColours is read as 16 packed values. They are written back only when the dialog
    // returns a choice, so a cancel leaves both the array and the components unchanged.
    std::array<QColor, 16> custom;
    for (size_t i = 0; i < custom.size(); ++i)
        custom[i] = colourFromValue(customColours[i]);

    const std::optional<QColor> chosen = platform::chooseColour(platform::MainWindow::instance(), initial, custom);
    if (!chosen) {
        recordDialog(QStringLiteral("Colour"), QString(), Transcript::cancelAnswer());
        return 0;
    }
    for (size_t i = 0; i < custom.size(); ++i)
        customColours[i] = valueFromColour(custom[i]);
    // Repacked first so the components come back as byte/255, matching colourValueFromComponents.
    componentsFromColourValue(valueFromColour(*chosen), *red, *green, *blue);
    // The answer is the chosen bytes as three decimals, for example 255 128 0.
    recordDialog(QStringLiteral("Colour"), QString(),
                 QStringLiteral("%1 %2 %3").arg(chosen->red()).arg(chosen->green()).arg(chosen->blue()));
    return 1;
}

void ekhelpcontents(const char* helpFile)
{
    openHelp(helpFile);
}

void ekhelpindex(const char* helpFile)
{
    openHelp(helpFile);
}

void eksettitle(const char* title)
{
    // The title is set only when the main window is a CMainFrame; otherwise the call does nothing.
    if (auto* frame = qobject_cast<CMainFrame*>(platform::MainWindow::instance()))
        frame->setUserTitle(platform::textFromCaller(title));
}

void ekabout()
{
    CAboutDlg::run(platform::MainWindow::instance());
}

void ekbusycursor()
{
    // These two routines only set the shared flag; nothing here changes the cursor directly.
    g_busyFlag = 1;
}

void ekremovebusycursor()
{
    g_busyFlag = 0;
}

} // namespace api
