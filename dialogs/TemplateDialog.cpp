/*
 * Base for the template dialogs: the constructor fixes the caption, font and pixel size from
 * dialog units, place and the add helpers position controls the same way, and run shows the dialog
 * modally while routing scripted answers to the subclass's answer().
 */
#include "dialogs/TemplateDialog.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalRun.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

namespace {

Qt::WindowFlags frameFlags(bool withCloseBox)
{
    // CustomizeWindowHint with only a title hint leaves no minimize or maximize button; the close
    // box is added only on request.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (withCloseBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

TemplateDialog::TemplateDialog(const QString& caption, const QFont& dialogFont, QSize templateSize, CloseBox closeBox)
    : QDialog(platform::MainWindow::instance(), frameFlags(closeBox == CloseBox::With))
    , m_units(dialogFont)
{
    setWindowTitle(caption);
    setFont(dialogFont);
    // The size is fixed in pixels of this font, so a 372 by 234 template grows with a larger font.
    setFixedSize(m_units.size(templateSize.width(), templateSize.height()));
}

int TemplateDialog::run()
{
    return platform::runModal(*this, windowTitle(),
                              [this](const platform::ScriptAnswer& scripted) { answer(scripted); });
}

QFont TemplateDialog::proportionalFont()
{
    return QApplication::font();
}

QFont TemplateDialog::fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-pitch font takes the application's point size so that both fonts match in size.
    font.setPointSizeF(QApplication::font().pointSizeF());
    return font;
}

void TemplateDialog::place(QWidget* control, const QRect& templateRect)
{
    control->setGeometry(m_units.rect(templateRect.x(), templateRect.y(), templateRect.width(), templateRect.height()));
}

QLineEdit* TemplateDialog::addPromptField(const QString& prompt, const QRect& templateRect)
{
    auto* field = new QLineEdit(prompt, this);
    field->setReadOnly(true);
    // Show the start of a prompt that is wider than the field; the rest
    // scrolls into view as the user moves through it.
    field->setCursorPosition(0);
    place(field, templateRect);
    return field;
}

QPushButton* TemplateDialog::addOkButton(const QRect& templateRect)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    place(ok, templateRect);
    return ok;
}

bool TemplateDialog::isOkButton(const platform::ScriptAnswer& answer)
{
    // Matches a scripted button named OK in any case, such as "ok".
    return answer.kind == platform::ScriptAnswer::Kind::Button
        && answer.text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
}

} // namespace dialogs
