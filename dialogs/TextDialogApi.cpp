// The text-file viewer as the user program calls it.

#include "dialogs/DialogText.h"
#include "platform/text/CallerText.h"
#include "platform/automation/Transcript.h"
#include "api/ekapi_routines.h"

// Shows the named file in the viewer, waits for it to close, then records the dialog in the
// transcript.
void api::ektextdlg(const char* fileName)
{
    dialogs::DialogText dialog(fileName);
    // Any result other than Accepted counts as a cancel.
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    // The file name is recorded as decoded from the caller's bytes.
    platform::Transcript::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                                                  closedWithOk ? QStringLiteral("OK")
                                                               : platform::Transcript::cancelAnswer());
}
