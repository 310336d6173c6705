#pragma once

#include "dialogs/TemplateDialog.h"

namespace dialogs {

// What the three value dialogs share: a prompt in a read-only field, one
// value field that has the focus with its contents selected, and an OK that
// takes the entry only when it is allowed. A refused entry keeps the dialog
// open, says what is allowed and puts the focus back into the field.
class ValueDialog : public TemplateDialog {
    Q_OBJECT
public:
    // Where the controls sit in the template, in dialog units.
    struct Layout {
        QSize size;
        QRect ok;
        QRect prompt;
        QRect value;
        CloseBox closeBox = CloseBox::Without;
    };

    QLineEdit* valueField() const { return m_value; }

    void accept() override;

protected:
    ValueDialog(const QString& caption, const Layout& layout, const QString& prompt, const QString& initialEntry);

    // Empty when the entry is allowed; otherwise the message that says what is.
    virtual QString refusalOf(const QString& entry) const = 0;
    // Makes an allowed entry the dialog's value.
    virtual void take(const QString& entry) = 0;

    void answer(const platform::ScriptAnswer& answer) override;
    void showEvent(QShowEvent* event) override;

private:
    void refuse(const QString& message);
    void focusValue();

    QLineEdit* m_value = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace dialogs
