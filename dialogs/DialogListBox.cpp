/*
 * Fixed-pitch list dialog that lists either a file's lines or the caller's fixed-size item slots,
 * depending on whether the request names a file. On OK, accept writes the 0-based row and its
 * original bytes into the shared ListRequest. answer lets a scripted run pick a line by its
 * 1-based number before pressing OK.
 */
#include "dialogs/DialogListBox.h"

#include "binding/FatalError.h"
#include "dialogs/ListControl.h"
#include "platform/text/CallerText.h"
#include "platform/text/VisibleText.h"
#include "platform/ui/ModalRun.h"

#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace dialogs {

QString DialogListBox::caption()
{
    return QStringLiteral("Select from list");
}

DialogListBox::DialogListBox(ListRequest& request, const QString& prompt)
    : TemplateDialog(caption(), fixedPitchFont(), { 372, 234 }, CloseBox::Without)
    , m_request(request)
{
    addPromptField(prompt, { 7, 7, 358, 12 });
    m_listBox = makeListControl(this);
    place(m_listBox, { 7, 24, 352, 183 });
    m_ok = addOkButton({ 155, 213, 50, 14 });

    if (m_request.listFileName)
        fillFromFile();
    else
        fillFromItems();
    // Preselect the first line so that OK without a click still chooses a line; an empty list
    // keeps no current row.
    if (m_listBox->count() > 0)
        m_listBox->setCurrentRow(0);
    m_listBox->setFocus(Qt::OtherFocusReason);
}

void DialogListBox::fillFromFile()
{
    m_file = readTextFileLines(m_request.listFileName, TrimRule::ListBox);
    if (!m_file)
        binding::fatalApiError("ekfilelistboxdlg - cannot open file",
                               { binding::namedValue("file", m_request.listFileName) });
    for (const QString& line : m_file->lines)
        m_listBox->addItem(platform::visibleText(line));
}

void DialogListBox::fillFromItems()
{
    for (int slot = 0; slot < m_request.listItemCount; ++slot) {
        // The offset is counted in qsizetype because 100000 slots of 30000 bytes reach 3000000000,
        // which is past int.
        const char* item = m_request.listItems + qsizetype(slot) * m_request.listItemSize;
        m_listBox->addItem(platform::visibleText(platform::textFromCaller(item, m_request.listItemSize)));
    }
}

void DialogListBox::accept()
{
    const QList<QListWidgetItem*> selected = m_listBox->selectedItems();
    if (selected.isEmpty()) {
        // -1 marks that no line was chosen, and listSelectedText then keeps its initial value.
        m_request.listSelection = -1;
    } else {
        const int row = m_listBox->row(selected.front());
        m_request.listSelection = row;
        if (m_file) {
            m_request.listSelectedText = m_file->bytesOf(row);
        } else {
            const char* item = m_request.listItems + qsizetype(row) * m_request.listItemSize;
            // A slot with no NUL gives all listItemSize bytes, and strnlen never reads beyond the
            // slot.
            m_request.listSelectedText = QByteArray(item, qsizetype(strnlen(item, size_t(m_request.listItemSize))));
        }
    }
    QDialog::accept();
}

void DialogListBox::answer(const platform::ScriptAnswer& answer)
{
    if (answer.kind == platform::ScriptAnswer::Kind::Select) {
        const int lines = m_listBox->count();
        // Scripted numbers are 1-based: with 5 lines, 3 selects row 2, while 6 is refused without
        // pressing OK.
        if (answer.number < 1 || answer.number > lines) {
            platform::refuseEntry(this,
                                  lines == 0 ? QStringLiteral("The list has no line to choose.")
                                             : QStringLiteral("Please choose a line between 1 and %1.").arg(lines));
            return;
        }
        m_listBox->setCurrentRow(answer.number - 1);
        m_ok->click();
    } else if (isOkButton(answer)) {
        m_ok->click();
    }
}

} // namespace dialogs
