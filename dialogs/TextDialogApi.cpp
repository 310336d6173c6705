// The text-file viewer as the user program calls it.

#include "dialogs/DialogText.h"
#include "platform/Automation.h"
#include "ekapi_routines.h"
#include "platform/CallerText.h"

void api::ektextdlg(const char* fileName)
{
    dialogs::DialogText dialog(fileName);
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    platform::Automation::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                          closedWithOk ? QStringLiteral("OK") : platform::Automation::cancelAnswer());
}
