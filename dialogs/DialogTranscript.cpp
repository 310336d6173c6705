#include "dialogs/DialogTranscript.h"

#include "dialogs/ShownText.h"
#include "platform/Automation.h"

namespace dialogs {

void recordDialog(const QString& caption, const QString& prompt, const QString& answer)
{
    // A prompt holding a line end must not break the transcript's lines.
    platform::Automation::instance().recordDialog(caption, shownText(prompt), answer);
}

QString cancelledAnswer()
{
    return QStringLiteral("cancel");
}

QString quotedAnswer(const QString& text)
{
    return platform::Automation::quoted(shownText(text));
}

} // namespace dialogs
