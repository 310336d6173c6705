/*
 * Replaces control characters in a copy of the text with Unicode control pictures.
 */
#include "dialogs/ShownText.h"

namespace dialogs {

namespace {

constexpr char16_t kControlPictures = 0x2400; // U+2400 SYMBOL FOR NULL ...
constexpr char16_t kDeletePicture = 0x2421;

} // namespace

QString shownText(const QString& text)
{
    QString shown = text;
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        // Code 0x0D maps to U+240D, which is 0x2400 plus the code; DEL maps separately.
        if (code < 0x20 && code != u'\t')
            character = QChar(char16_t(kControlPictures + code));
        else if (code == 0x7F)
            character = QChar(kDeletePicture);
    }
    return shown;
}

} // namespace dialogs
