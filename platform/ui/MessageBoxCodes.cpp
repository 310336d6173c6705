/*
 * Checks the codes a user program gives a message box and maps a pressed button to the code it
 * gets back. It also writes the box's transcript line.
 */
#include "platform/ui/MessageBoxCodes.h"

#include "platform/automation/Transcript.h"
#include "platform/ui/MessageBox.h"

namespace platform {

bool isBoxType(int code)
{
    return code >= box::AbortRetryIgnore && code <= box::YesNoCancel;
}

bool isBoxIcon(int code)
{
    return code >= box::Exclamation && code <= box::Stop;
}

bool isDefaultButton(int code)
{
    return code >= 1 && code <= 3;
}

// Codes follow the alphabetical order of the names: Abort 1, Cancel 2 … Yes 7. A Yes press is
// recorded as 7, and id::None as 0.
int resultCode(int buttonId)
{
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

void recordMessageBox(const MessageBoxCodes& codes, const QString& text, int buttonId)
{
    Transcript::instance().record(QStringLiteral("messagebox %1 %2 %3 %4 -> %5")
                                      .arg(codes.type)
                                      .arg(codes.icon)
                                      .arg(codes.defaultButton)
                                      .arg(Transcript::quoted(text))
                                      .arg(resultCode(buttonId)));
}

} // namespace platform
