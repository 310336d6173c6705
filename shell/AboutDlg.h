#pragma once

#include <QDialog>

namespace shell {

// The About box: icon, "EkAPI Version 1.0" and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "About EkAPI";
    static constexpr const char* kVersionText = "EkAPI Version 1.0";

    explicit CAboutDlg(QWidget* parent = nullptr);

    // Runs the box modally and notes it in the transcript.
    static void run(QWidget* parent);
};

} // namespace shell
