// The text-file viewer as the user program calls it.

#include "dialogs/DialogText.h"
#include "platform/Automation.h"
#include "ekapi.h"
#include "ekapi_export.h"
#include "platform/CallerText.h"

extern "C" void ektextdlg(const char* fileName)
{
    dialogs::DialogText dialog(fileName);
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    platform::Automation::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                          closedWithOk ? QStringLiteral("OK") : platform::Automation::cancelAnswer());
}
EKAPI_FORTRAN_ALIAS(ektextdlg)
