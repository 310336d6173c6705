/*
 * Builds a fixed-size About box (an icon, the version text, a line of description and a default OK
 * button) and runs it modally through runModal. A scripted run closes it by answering with the
 * button "OK". After it closes, run notes the caption, the version text and the answer through
 * recordDialog.
 */
#include "shell/AboutDlg.h"

#include "platform/automation/Transcript.h"
#include "platform/ui/ModalRun.h"
#include "shell/ShellMessages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace shell {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    auto* icon = new QLabel;
    // Without a window icon, the style's desktop icon is shown instead. Either icon is drawn at 32
    // by 32.
    icon->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32)
                                          : windowIcon().pixmap(32, 32));
    auto* version = new QLabel(QString::fromLatin1(kVersionText));
    // Plain text, so the version line is shown exactly as written and never read as markup.
    version->setTextFormat(Qt::PlainText);
    auto* maker =
        new QLabel(QStringLiteral("A host for FORTRAN user programs.\nCopyright (C) 2026 the EkAPI developers."));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(maker);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The size is fixed from the finished layout, so every widget must already be added before
    // this line.
    setFixedSize(sizeHint());
}

void CAboutDlg::run(QWidget* parent)
{
    CAboutDlg dialog(parent);
    // In a scripted run, the handler accepts the box only for the button answer "OK", in any
    // letter case; it ignores every other answer.
    const int result =
        platform::runModal(dialog, QString::fromLatin1(kCaption), [&dialog](const platform::ScriptAnswer& answer) {
            if (answer.kind == platform::ScriptAnswer::Kind::Button
                && answer.text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
                dialog.accept();
        });
    // Any result other than Accepted is recorded as the transcript's cancel answer.
    recordDialog(QString::fromLatin1(kCaption), QString::fromLatin1(kVersionText),
                 result == QDialog::Accepted ? QStringLiteral("ok") : platform::Transcript::cancelAnswer());
}

} // namespace shell
