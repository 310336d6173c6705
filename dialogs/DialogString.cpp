/*
 * Text entry dialog that keeps the entry within the caller's byte budget: the line edit caps the
 * characters, refusalOf also checks the encoded byte count, and take keeps the accepted text.
 */
#include "dialogs/DialogString.h"

#include <QLineEdit>

#include <algorithm>

namespace dialogs {

namespace {

const ValueDialog::Layout stringLayout {
    .size = { 526, 95 },
    .ok = { 223, 65, 50, 14 },
    .prompt = { 15, 16, 498, 14 },
    .value = { 15, 48, 504, 12 },
    .closeBox = TemplateDialog::CloseBox::With,
};

// The most characters a line edit can hold.
constexpr int kLineEditLimit = 32767;

} // namespace

QString DialogString::caption()
{
    return QStringLiteral("Type text");
}

DialogString::DialogString(const QString& prompt, const platform::CallerText& text, int maxLength)
    : ValueDialog(caption(), stringLayout, prompt, text.text)
    , m_text(text.text)
    , m_encoding(text.encoding)
    , m_maxLength(maxLength)
{
    valueField()->setMaxLength(std::min(maxLength, kLineEditLimit));
}

QString DialogString::refusalOf(const QString& entry) const
{
    const int characterLimit = std::min(m_maxLength, kLineEditLimit);
    // The entry size counts UTF-16 units and is checked against the same cap the field has.
    if (entry.size() > characterLimit)
        return QStringLiteral("Please enter no more than %1 characters.").arg(characterLimit);
    // Bytes are checked next: with maxLength 5 and a UTF-8 caller, "héllo" is 5 characters but 6
    // bytes, so it is refused.
    if (platform::encodeForCaller(entry, m_encoding).size() > m_maxLength)
        return QStringLiteral("Please enter no more than %1 characters; "
                              "letters beyond plain ASCII count as two or more.")
            .arg(m_maxLength);
    return {};
}

void DialogString::take(const QString& entry)
{
    m_text = entry;
}

} // namespace dialogs
