#pragma once

#include "dialogs/TemplateDialog.h"

#include <QByteArray>

class QListWidget;

namespace dialogs {

// "List a file": the lines of a text file in a list, to be read and closed.
class DialogText : public TemplateDialog {
    Q_OBJECT
public:
    // Ends the program with "ekfilelistboxdlg - cannot open file" when the
    // file cannot be read.
    explicit DialogText(const char* viewFileName);

    QListWidget* listBox() const { return m_listBox; }

    static QString caption();

protected:
    void answer(const platform::ScriptAnswer& answer) override;

private:
    QListWidget* m_listBox = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace dialogs
