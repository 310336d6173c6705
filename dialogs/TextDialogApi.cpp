// The text-file viewer as the user program calls it.

#include "dialogs/DialogText.h"
#include "ekapi_routines.h"
#include "platform/CallerText.h"
#include "platform/automation/Transcript.h"

void api::ektextdlg(const char* fileName)
{
    dialogs::DialogText dialog(fileName);
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    platform::Transcript::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                                                  closedWithOk ? QStringLiteral("OK")
                                                               : platform::Transcript::cancelAnswer());
}
