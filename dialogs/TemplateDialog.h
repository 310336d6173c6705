#pragma once

#include "dialogs/DialogUnits.h"
#include "platform/automation/AnswerQueue.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dialogs {

// A modal dialog laid out like a dialog template: a fixed size and fixed
// control positions in dialog units of its own font, a caption, a modal
// frame with or without a close box, and OK as the default button. There is
// no Cancel button; Escape cancels.
class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    enum class CloseBox { Without, With };

    // Runs the dialog modally and returns QDialog::Accepted or Rejected. In a
    // scripted run the queued answers are handed to answer() instead.
    int run();

protected:
    TemplateDialog(const QString& caption, const QFont& dialogFont, QSize templateSize, CloseBox closeBox);

    // The font of dialogs without a font of their own, and the fixed-pitch
    // font of dialogs whose columns must line up.
    static QFont proportionalFont();
    static QFont fixedPitchFont();

    void place(QWidget* control, const QRect& templateRect);
    QLineEdit* addPromptField(const QString& prompt, const QRect& templateRect);
    QPushButton* addOkButton(const QRect& templateRect);

    // Takes one scripted answer: fill in the fields and press the button it
    // names. An answer that does not suit the dialog is passed over.
    virtual void answer(const platform::ScriptAnswer& answer) = 0;

    static bool isOkButton(const platform::ScriptAnswer& answer);

private:
    DialogUnits m_units;
};

} // namespace dialogs
