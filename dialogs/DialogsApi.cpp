// The dialogs as the user program calls them: check the arguments, run the
// dialog, hand the value, the chosen line or nothing back.

#include "api/ekapi_routines.h"
#include "binding/FatalError.h"
#include "dialogs/DialogInteger.h"
#include "dialogs/DialogListBox.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogString.h"
#include "dialogs/DialogText.h"
#include "dialogs/RealText.h"
#include "platform/automation/Transcript.h"
#include "platform/text/CallerText.h"

#include <cstring>

namespace {

// Returned instead of a value when the user cancels the integer dialog, or as -999.0 when the user
// cancels the real dialog.
constexpr int kCancelledInteger = -999;
constexpr float kCancelledReal = -999.0f;

} // namespace

int api::ekintdlg(const char* prompt, const int* minimum, const int* maximum, const int* defaultValue)
{
    // Built before the checks so that both fatal messages carry the same bounds.
    const std::string range =
        binding::namedValue("minimum", *minimum) + ", " + binding::namedValue("maximum", *maximum);
    // The range is checked before the default, so min 5, max 1 reports the range whatever the
    // default is; fatalApiError does not return.
    if (*maximum < *minimum)
        binding::fatalApiError("ekintdlg - illegal range", { range });
    // Bounds are inclusive: min 1, max 10 accepts the defaults 1 and 10.
    if (*defaultValue < *minimum || *defaultValue > *maximum)
        binding::fatalApiError("ekintdlg - illegal default",
                               { binding::namedValue("default", *defaultValue) + ", " + range });

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogInteger dialog(promptText, *defaultValue, *minimum, *maximum);
    // Any result other than Accepted, such as one from Escape, counts as a cancel and is recorded
    // as one.
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        return kCancelledInteger;
    }
    platform::Transcript::instance().recordDialog(dialog.caption(), promptText, QString::number(dialog.value()));
    return dialog.value();
}

float api::ekrealdlg(const char* prompt, const float* minimum, const float* maximum, const float* defaultValue)
{
    // Written so that a NaN, which is in no range, fails the checks too.
    const std::string range =
        binding::namedValue("minimum", *minimum) + ", " + binding::namedValue("maximum", *maximum);
    // With min 1.0 and max NaN the comparison is false, so the range is refused.
    if (!(*minimum <= *maximum))
        binding::fatalApiError("ekrealdlg - illegal range", { range });
    // The default must lie within the inclusive bounds, so 1.0 and 2.0 are both accepted for
    // 1.0..2.0.
    if (!(*defaultValue >= *minimum && *defaultValue <= *maximum))
        binding::fatalApiError("ekrealdlg - illegal default",
                               { binding::namedValue("default", *defaultValue) + ", " + range });

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogReal dialog(promptText, *defaultValue, *minimum, *maximum);
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        return kCancelledReal;
    }
    // formatReal writes the value with a decimal point and the fewest round-trip digits, as the
    // dialog shows it.
    platform::Transcript::instance().recordDialog(dialog.caption(), promptText, dialogs::formatReal(dialog.value()));
    return dialog.value();
}

void api::ekstringdlg(const char* prompt, char* text, const int* length)
{
    if (!api::accepted::ekstringdlg_length.holds(*length))
        binding::fatalApiError("ekstringdlg - illegal length", { binding::namedValue("length", *length) });
    // The initial text must end with a NUL inside the buffer; without one it
    // is as long as the buffer or longer, and is never read past its end.
    if (!std::memchr(text, '\0', size_t(*length)))
        binding::fatalApiError("ekstringdlg - illegal length initial string",
                               { "no CHAR(0) within " + binding::namedValue("length", *length) });

    const QString promptText = platform::textFromCaller(prompt);
    // length is both the size of the buffer that is read and the byte limit that the dialog
    // enforces.
    dialogs::DialogString dialog(promptText, platform::callerText(text, *length), *length);
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        // On cancel the caller's buffer is left as it was.
        return;
    }
    // The dialog refused any text whose encoded bytes exceed length, so the bytes given back are
    // at most length.
    platform::copyToCaller(text, *length, dialog.bytes());
    platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                  platform::Transcript::quoted(dialog.text()));
}

// The list dialogs: fill in the list request, run "Select from list", hand
// the chosen line back.

int api::eklistboxdlg(const char* prompt, const char* items, const int* itemSize, const int* itemCount)
{
    // The item count and size are each checked against api::accepted before any slot is read.
    if (!api::accepted::eklistboxdlg_itemcount.holds(*itemCount))
        binding::fatalApiError("eklistboxdlg - illegal number items",
                               { binding::namedValue("number of items", *itemCount) });
    if (!api::accepted::eklistboxdlg_itemsize.holds(*itemSize))
        binding::fatalApiError("eklistboxdlg - illegal item size", { binding::namedValue("item size", *itemSize) });

    // listSelection starts at 0 and listSelectedText at "NONE"; the dialog overwrites them on OK.
    dialogs::ListRequest request;
    request.listItems = items;
    request.listItemSize = *itemSize;
    request.listItemCount = *itemCount;

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogListBox dialog(request, promptText);
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        // 0 means cancel, and it is also what OK gives on an empty list.
        return 0;
    }
    // listSelection is 0-based or -1: row 2 returns 3, and -1 with nothing chosen returns 0.
    const int chosen = request.listSelection + 1;
    platform::Transcript::instance().recordDialog(dialog.caption(), promptText, QString::number(chosen));
    return chosen;
}

void api::ekfilelistboxdlg(const char* prompt, const char* fileName, int* index, char* text, const int* length)
{
    // A null name leaves listFileName null, which lists the zero items instead of a file.
    dialogs::ListRequest request;
    request.listFileName = fileName;

    const QString promptText = platform::textFromCaller(prompt);
    dialogs::DialogListBox dialog(request, promptText);
    if (dialog.run() != QDialog::Accepted) {
        platform::Transcript::instance().recordDialog(dialog.caption(), promptText,
                                                      platform::Transcript::cancelAnswer());
        // On cancel neither index nor text is written.
        return;
    }
    *index = request.listSelection + 1;
    // The index is 1-based and 0 when no line was chosen; the bytes are the line as read from the
    // file, or "NONE" when none was chosen.
    platform::copyToCaller(text, *length, request.listSelectedText);
    // The transcript quotes only the first length bytes of the line, and none for a negative
    // length.
    const QByteArray handedBack = request.listSelectedText.left(qMax(*length, 0));
    platform::Transcript::instance().recordDialog(
        dialog.caption(), promptText,
        QString::number(*index) + QLatin1Char(' ')
            + platform::Transcript::quoted(platform::textFromCaller(handedBack.constData(), int(handedBack.size()))));
}

// The text-file viewer.

void api::ektextdlg(const char* fileName)
{
    // Ends the program if the file cannot be read, before anything is recorded.
    dialogs::DialogText dialog(fileName);
    const bool closedWithOk = dialog.run() == QDialog::Accepted;
    // The file name takes the prompt's place in the transcript, and any close other than OK is
    // recorded as a cancel.
    platform::Transcript::instance().recordDialog(dialog.caption(), platform::textFromCaller(fileName),
                                                  closedWithOk ? QStringLiteral("OK")
                                                               : platform::Transcript::cancelAnswer());
}
