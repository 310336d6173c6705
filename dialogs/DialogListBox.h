#pragma once

#include "dialogs/ListRequest.h"
#include "dialogs/TemplateDialog.h"
#include "dialogs/TextFileLines.h"

#include <optional>

class QListWidget;

namespace dialogs {

// "Select from list": the lines of a file or the caller's items in a
// fixed-pitch list, so that columns line up, with the first line selected.
// OK records the chosen line in the request.
class DialogListBox : public TemplateDialog {
    Q_OBJECT
public:
    // Ends the program with "ekfilelistboxdlg - cannot open file" when the
    // request names a file that cannot be read.
    DialogListBox(ListRequest& request, const QString& prompt);

    QListWidget* listBox() const { return m_listBox; }

    void accept() override;

    static QString caption();

protected:
    void answer(const platform::ScriptAnswer& answer) override;

private:
    void fillFromFile();
    void fillFromItems();

    ListRequest& m_request;
    std::optional<TextFileLines> m_file;
    QListWidget* m_listBox = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace dialogs
