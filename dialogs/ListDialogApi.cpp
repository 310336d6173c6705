// The list dialogs as the user program calls them: fill in the list request,
// run "Select from list", hand the chosen line back.

#include "dialogs/DialogListBox.h"
#include "platform/text/CallerText.h"
#include "binding/FatalError.h"
#include "platform/automation/Transcript.h"
#include "api/ekapi_routines.h"

int api::eklistboxdlg(const char* prompt, const char* items, const int* itemSize, const int* itemCount)
{
    // The count and then the size are each tested against api::accepted; a failing one ends the
    // program with its value named.
    if (!api::accepted::eklistboxdlg_itemcount.holds(*itemCount))
        binding::fatalApiError("eklistboxdlg - illegal number items", { binding::namedValue("number of items", *itemCount) });
    if (!api::accepted::eklistboxdlg_itemsize.holds(*itemSize))
        binding::fatalApiError("eklistboxdlg - illegal item size", { binding::namedValue("item size", *itemSize) });

    dialogs::ListRequest request;
    // The items are not copied: the dialog reads the caller's slots through this pointer while it
    // runs and on OK.
    request.listItems = items;
    request.listItemSize = *itemSize;
    request.listItemCount = *itemCount;

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogListBox dialog(request, promptText);
    // Escape or a close counts as a cancel: 0 is returned and the transcript says so.
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        return 0;
    }
    // Converts the 0-based row to a 1-based number: row 0 gives 1, and -1 for an empty list gives
    // 0, the same as cancel.
    const int chosen = request.listSelection + 1;
    platform::Transcript::instance().recordDialog(dialog.caption(), promptText, QString::number(chosen));
    return chosen;
}

void api::ekfilelistboxdlg(const char* prompt, const char* fileName, int* index, char* text, const int* length)
{
    dialogs::ListRequest request;
    // No item fields are set, so a null file name gives an empty list.
    request.listFileName = fileName;

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogListBox dialog(request, promptText);
    // A cancel leaves index and text untouched.
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        return;
    }
    *index = request.listSelection + 1;
    // These are the bytes of the line as read, or the request's "NONE" when nothing was chosen.
    platform::copyToCaller(text, *length, request.listSelectedText);
    // Only the bytes that fit in length are quoted in the transcript, and a negative length quotes
    // nothing.
    const QByteArray handedBack = request.listSelectedText.left(qMax(*length, 0));
    platform::Transcript::instance().recordDialog(
        dialog.caption(), promptText,
        QString::number(*index) + QLatin1Char(' ')
            + platform::Transcript::quoted(platform::textFromCaller(handedBack.constData(), int(handedBack.size()))));
}
