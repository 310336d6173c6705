// The text-file viewer as the user program calls it.

#include "dialogs/DialogText.h"
#include "platform/automation/Automation.h"
#include "api/ekapi_routines.h"
#include "platform/text/CallerText.h"

void api::ektextdlg(const char* fileName)
{
    dialogs::DialogText dialog(fileName);
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    platform::Automation::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                          closedWithOk ? QStringLiteral("OK") : platform::Automation::cancelAnswer());
}
