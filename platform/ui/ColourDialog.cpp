/*
 * Runs the colour chooser modally. The custom colours go into QColorDialog's shared custom slots
 * before it opens and are read back only when it is accepted.
 */
#include "platform/ui/ColourDialog.h"

#include "platform/ui/ModalRun.h"

#include <QColorDialog>

namespace platform {

std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial, std::array<QColor, 16>& custom)
{
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, custom[size_t(i)]);

    QColorDialog dialog(initial, owner);
    dialog.setWindowTitle(QStringLiteral("Colour"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // In a scripted run, a colour answer sets the chooser's colour and accepts it; any other kind
    // is ignored.
    const int result = runModal(dialog, dialog.windowTitle(), [&dialog](const ScriptAnswer& answer) {
        if (answer.kind != ScriptAnswer::Kind::Colour)
            return;
        dialog.setCurrentColor(QColor(answer.red, answer.green, answer.blue));
        dialog.accept();
    });
    if (result != QDialog::Accepted)
        return std::nullopt;
    for (int i = 0; i < 16; ++i)
        custom[size_t(i)] = QColorDialog::customColor(i);
    return dialog.currentColor();
}

} // namespace platform
