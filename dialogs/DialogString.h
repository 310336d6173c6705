#pragma once

#include "dialogs/ValueDialog.h"
#include "platform/text/CallerText.h"

namespace dialogs {

// "Type text": a line of text that fits the caller's buffer of maxLength
// bytes. The field takes no more characters than that, and OK refuses a text
// whose bytes would not fit (in UTF-8 letters beyond ASCII take more than
// one). The text goes back in the encoding the caller's text came in.
class DialogString : public ValueDialog {
    Q_OBJECT
public:
    DialogString(const QString& prompt, const platform::CallerText& text, int maxLength);

    // The text shown at the start, or the one accepted with OK.
    QString text() const { return m_text; }
    // The same as the bytes that hand it back to the caller.
    QByteArray bytes() const { return platform::encodeForCaller(m_text, m_encoding); }

    static QString caption();

protected:
    QString refusalOf(const QString& entry) const override;
    void take(const QString& entry) override;

private:
    QString m_text;
    platform::CallerEncoding m_encoding;
    int m_maxLength;
};

} // namespace dialogs
