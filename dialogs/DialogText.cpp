/*
 * Read-only file viewer: the constructor lists every line of the file and stops the program if the
 * file cannot be read, and answer only honours a scripted OK.
 */
#include "dialogs/DialogText.h"

#include "binding/FatalError.h"
#include "dialogs/ListControl.h"
#include "dialogs/TextFileLines.h"
#include "platform/text/VisibleText.h"

#include <QListWidget>
#include <QPushButton>

namespace dialogs {

QString DialogText::caption()
{
    return QStringLiteral("List a file");
}

DialogText::DialogText(const char* viewFileName)
    : TemplateDialog(caption(), proportionalFont(), { 511, 233 }, CloseBox::With)
{
    m_listBox = makeListControl(this);
    place(m_listBox, { 7, 7, 497, 199 });
    m_ok = addOkButton({ 214, 212, 50, 14 });

    const std::optional<TextFileLines> file = readTextFileLines(viewFileName, TrimRule::Viewer);
    if (!file)
        binding::fatalApiError("ekfilelistboxdlg - cannot open file",
                               { binding::namedValue("file", viewFileName), "ektextdlg" });
    for (const QString& line : file->lines)
        m_listBox->addItem(platform::visibleText(line));
    // No row is preselected here, unlike in the list dialog; focus lets the keys scroll the list
    // at once.
    m_listBox->setFocus(Qt::OtherFocusReason);
}

void DialogText::answer(const platform::ScriptAnswer& answer)
{
    // Any other scripted answer is passed over.
    if (isOkButton(answer))
        m_ok->click();
}

} // namespace dialogs
