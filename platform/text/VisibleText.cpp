/*
 * Turns a text into what one line shows. visibleText swaps C0 controls other than tab, DEL and the
 * Unicode line breaks for visible pictures; cutText shortens a text and marks the cut; shownText
 * cuts first and then makes the rest visible.
 */
#include "platform/text/VisibleText.h"

namespace platform {

namespace {

constexpr char16_t kControlPictures = 0x2400; // U+2400 SYMBOL FOR NULL ...
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kNewlinePicture = 0x2424;

bool breaksLine(char16_t code)
{
    return code == 0x85 || code == 0x2028 || code == 0x2029;
}

} // namespace

QString visibleText(const QString& text)
{
    QString shown = text;
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        // A control code maps to U+2400 plus its own value, so a carriage return, 0x0D, becomes
        // U+240D.
        if (code < 0x20 && code != u'\t')
            character = QChar(char16_t(kControlPictures + code));
        else if (code == 0x7F)
            character = QChar(kDeletePicture);
        else if (breaksLine(code))
            character = QChar(kNewlinePicture);
    }
    return shown;
}

} // namespace platform

namespace platform {

QString cutText(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    qsizetype end = longest;
    // A pair must not be split: with longest 3 and a surrogate pair at 2..3, the high half at
    // index 2 is dropped too, giving "ab…".
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

QString shownText(const QString& text)
{
    return visibleText(cutText(text));
}

} // namespace platform
