#pragma once

#include "dialogs/ValueDialog.h"

namespace dialogs {

// "Type text": a line of text that fits the caller's buffer of maxLength
// bytes. The field takes no more characters than that, and OK refuses a text
// whose bytes would not fit (letters beyond ASCII take more than one).
class DialogString : public ValueDialog {
    Q_OBJECT
public:
    DialogString(const QString& prompt, const QString& text, int maxLength);

    // The text shown at the start, or the one accepted with OK.
    QString text() const { return m_text; }

    static QString caption();

protected:
    QString refusalOf(const QString& entry) const override;
    void take(const QString& entry) override;

private:
    QString m_text;
    int m_maxLength;
};

} // namespace dialogs
