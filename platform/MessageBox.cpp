/*
 * Shows a modal message box built from one flag word and returns the id of the chosen button.
 * Masks pick out the button set, the icon and the default button. Each Qt button is kept with its
 * id, so a click, a scripted answer or Escape maps back to one id. The box runs through runModal,
 * whose callback accepts a script answer that names a button, compared case-insensitively with
 * buttonName.
 */
#include "platform/MessageBox.h"

#include "platform/ModalRun.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

namespace {

struct ButtonChoice {
    int id;
    QMessageBox::StandardButton standard;
};

// Any type not listed gives a box with only OK.
std::vector<ButtonChoice> buttonsFor(unsigned type)
{
    using B = QMessageBox;
    switch (type) {
    case mb::OkCancel: return { { id::Ok, B::Ok }, { id::Cancel, B::Cancel } };
    case mb::AbortRetryIgnore: return { { id::Abort, B::Abort }, { id::Retry, B::Retry }, { id::Ignore, B::Ignore } };
    case mb::YesNoCancel: return { { id::Yes, B::Yes }, { id::No, B::No }, { id::Cancel, B::Cancel } };
    case mb::YesNo: return { { id::Yes, B::Yes }, { id::No, B::No } };
    case mb::RetryCancel: return { { id::Retry, B::Retry }, { id::Cancel, B::Cancel } };
    default: return { { id::Ok, B::Ok } };
    }
}

QMessageBox::Icon iconFor(unsigned flags)
{
    switch (flags & mb::IconMask) {
    case mb::IconStop: return QMessageBox::Critical;
    case mb::IconQuestion: return QMessageBox::Question;
    case mb::IconExclamation: return QMessageBox::Warning;
    case mb::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Gives a 0-based position in the button list. DefButton3 on a two-button box gives 2, which
// messageBox ignores, leaving Qt's own default in place.
int defaultIndexFor(unsigned flags)
{
    switch (flags & mb::DefButtonMask) {
    case mb::DefButton2: return 1;
    case mb::DefButton3: return 2;
    default: return 0;
    }
}

// What Escape means: Cancel if the box has it, OK in an OK box, else nothing.
int escapeResult(const std::vector<ButtonChoice>& buttons)
{
    for (const ButtonChoice& button : buttons)
        if (button.id == id::Cancel)
            return id::Cancel;
    if (buttons.size() == 1 && buttons.front().id == id::Ok)
        return id::Ok;
    return id::None;
}

} // namespace

// These are the names a scripted answer is matched against; any other id gives "none".
QString buttonName(int buttonId)
{
    switch (buttonId) {
    case id::Ok: return QStringLiteral("OK");
    case id::Cancel: return QStringLiteral("Cancel");
    case id::Abort: return QStringLiteral("Abort");
    case id::Retry: return QStringLiteral("Retry");
    case id::Ignore: return QStringLiteral("Ignore");
    case id::Yes: return QStringLiteral("Yes");
    case id::No: return QStringLiteral("No");
    default: return QStringLiteral("none");
    }
}

int messageBox(QWidget* owner, const QString& caption, const QString& text, unsigned flags)
{
    const std::vector<ButtonChoice> buttons = buttonsFor(flags & mb::TypeMask);
    QMessageBox box(iconFor(flags), caption, text, QMessageBox::NoButton, owner);
    // clickedButton() hands back the widget, so each added button is kept with its id to map a
    // click back.
    std::vector<std::pair<QAbstractButton*, int>> idOfButton;
    for (const ButtonChoice& choice : buttons)
        idOfButton.emplace_back(box.addButton(choice.standard), choice.id);
    const int defaultIndex = defaultIndexFor(flags);
    if (defaultIndex < int(buttons.size()))
        box.setDefaultButton(buttons[size_t(defaultIndex)].standard);
    const int onEscape = escapeResult(buttons);
    // The escape button is set only when escapeResult names one of this box's buttons; otherwise
    // Qt's own handling of Escape stands.
    if (onEscape != id::None) {
        for (const auto& [button, buttonId] : idOfButton)
            if (buttonId == onEscape)
                box.setEscapeButton(button);
    }

    int result = id::None;
    bool answered = false;
    // A script answer of another kind, or one naming no button of this box, is ignored: "yes" ends
    // a Yes/No box as Yes, while "retry" leaves it waiting.
    runModal(box, caption, [&](const ScriptAnswer& answer) {
        if (answer.kind != ScriptAnswer::Kind::Button)
            return;
        for (const auto& [button, buttonId] : idOfButton) {
            if (buttonName(buttonId).compare(answer.text, Qt::CaseInsensitive) == 0) {
                answered = true;
                result = buttonId;
                // Ends the modal run. The result is already taken from the answer, not from
                // clickedButton.
                box.done(0);
                return;
            }
        }
    });
    if (answered)
        return result;
    // Without a script answer, the result comes from the button that was clicked, if any.
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, buttonId] : idOfButton)
        if (button == clicked)
            return buttonId;
    // Closed by Escape or the close box, or cancelled for want of an answer.
    return onEscape;
}

} // namespace platform
