/*
 * Builds a template dialog with a read-only prompt, one line-edit value field and an OK button,
 * and lets a subclass decide whether an entry may close it. On OK, refusalOf checks the entry. An
 * allowed entry goes to take and the dialog is accepted. A refused one shows its message and
 * returns the focus to the field with its text selected. A scripted text answer is checked the
 * same way before OK is clicked.
 */
#include "dialogs/ValueDialog.h"

#include "platform/ui/ModalRun.h"

#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

ValueDialog::ValueDialog(const QString& caption, const Layout& layout, const QString& prompt,
                         const QString& initialEntry)
    : TemplateDialog(caption, proportionalFont(), layout.size, layout.closeBox)
{
    addPromptField(prompt, layout.prompt);
    m_value = new QLineEdit(initialEntry, this);
    place(m_value, layout.value);
    m_ok = addOkButton(layout.ok);
}

// take runs only for an allowed entry, and before the base accept closes the dialog.
void ValueDialog::accept()
{
    const QString entry = m_value->text();
    const QString refusal = refusalOf(entry);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    take(entry);
    QDialog::accept();
}

void ValueDialog::answer(const platform::ScriptAnswer& answer)
{
    if (answer.kind == platform::ScriptAnswer::Kind::Text) {
        // Checked before it goes into the field, which would silently cut a
        // text longer than it accepts.
        const QString refusal = refusalOf(answer.text);
        // The field gets the text even when refused, so the refusal shows with that text in place.
        m_value->setText(answer.text);
        if (!refusal.isEmpty())
            refuse(refusal);
        else
            m_ok->click();
    } else if (isOkButton(answer)) {
        m_ok->click();
    }
}

void ValueDialog::showEvent(QShowEvent* event)
{
    TemplateDialog::showEvent(event);
    // Runs on every show, so the field always starts focused with its contents selected.
    focusValue();
}

void ValueDialog::refuse(const QString& message)
{
    platform::refuseEntry(this, message);
    focusValue();
}

void ValueDialog::focusValue()
{
    // With the contents selected, whatever the user types replaces them.
    m_value->setFocus(Qt::OtherFocusReason);
    m_value->selectAll();
}

} // namespace dialogs
