#include "platform/ui/MessageBox.h"

#include "platform/automation/ScriptDriver.h"
#include "platform/ui/ModalRun.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

namespace {

// The platform's flag word for a box, which never leaves this file.
namespace mb {
enum Flags : unsigned {
    Ok = 0x0,
    OkCancel = 0x1,
    AbortRetryIgnore = 0x2,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    RetryCancel = 0x5,
    TypeMask = 0xF,
    IconStop = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
    IconMask = 0xF0,
    DefButton2 = 0x100,
    DefButton3 = 0x200,
    DefButtonMask = 0xF00,
};
} // namespace mb

unsigned typeFlag(int type)
{
    switch (type) {
    case box::AbortRetryIgnore: return mb::AbortRetryIgnore;
    case box::OkCancel: return mb::OkCancel;
    case box::RetryCancel: return mb::RetryCancel;
    case box::YesNo: return mb::YesNo;
    case box::YesNoCancel: return mb::YesNoCancel;
    default: return mb::Ok;
    }
}

unsigned iconFlag(int icon)
{
    switch (icon) {
    case box::Exclamation: return mb::IconExclamation;
    case box::Information: return mb::IconInformation;
    case box::Question: return mb::IconQuestion;
    case box::Stop: return mb::IconStop;
    default: return 0;
    }
}

unsigned defaultButtonFlag(int defaultButton)
{
    switch (defaultButton) {
    case 2: return mb::DefButton2;
    case 3: return mb::DefButton3;
    default: return 0;
    }
}

unsigned flagsOf(const MessageBoxCodes& codes)
{
    return typeFlag(codes.type) | iconFlag(codes.icon) | defaultButtonFlag(codes.defaultButton);
}

// The one list of the buttons' names, for the box and the script alike.
struct ButtonName {
    int id;
    const char* name;
};
constexpr ButtonName kButtonNames[] = {
    { id::Ok, "OK" },         { id::Cancel, "Cancel" }, { id::Abort, "Abort" }, { id::Retry, "Retry" },
    { id::Ignore, "Ignore" }, { id::Yes, "Yes" },       { id::No, "No" },
};

struct ButtonChoice {
    int id;
    QMessageBox::StandardButton standard;
};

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

// Where Escape has no button to mean, neither it nor the close box may end
// the box: the person has to choose one of its buttons. (Left to itself the
// box would take No or Abort for them.)
class ChoiceBox : public QMessageBox {
public:
    ChoiceBox(Icon icon, const QString& caption, const QString& text, QWidget* owner, bool dismissable)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, owner)
        , m_dismissable(dismissable)
    {
        if (!dismissable)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_dismissable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!m_dismissable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_dismissable;
};

// "Yes or No", "Abort, Retry or Ignore": the buttons a script may answer.
QString choiceOf(const std::vector<ButtonChoice>& buttons)
{
    QStringList names;
    for (const ButtonChoice& button : buttons)
        names << buttonName(button.id);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

} // namespace

QString buttonName(int buttonId)
{
    for (const ButtonName& button : kButtonNames)
        if (button.id == buttonId)
            return QLatin1StringView(button.name);
    return QStringLiteral("none");
}

int buttonNamed(const QString& name)
{
    for (const ButtonName& button : kButtonNames)
        if (name.compare(QLatin1StringView(button.name), Qt::CaseInsensitive) == 0)
            return button.id;
    return id::None;
}

int messageBox(QWidget* owner, const QString& caption, const QString& text, const MessageBoxCodes& codes)
{
    const unsigned flags = flagsOf(codes);
    const std::vector<ButtonChoice> buttons = buttonsFor(flags & mb::TypeMask);
    const int onEscape = escapeResult(buttons);
    ChoiceBox box(iconFor(flags), caption, text, owner, onEscape != id::None);
    std::vector<std::pair<QAbstractButton*, int>> idOfButton;
    for (const ButtonChoice& choice : buttons)
        idOfButton.emplace_back(box.addButton(choice.standard), choice.id);
    const int defaultIndex = defaultIndexFor(flags);
    if (defaultIndex < int(buttons.size()))
        box.setDefaultButton(buttons[size_t(defaultIndex)].standard);
    if (onEscape != id::None) {
        for (const auto& [button, buttonId] : idOfButton)
            if (buttonId == onEscape)
                box.setEscapeButton(button);
    }

    int result = id::None;
    bool answered = false;
    const QString noCancel = onEscape != id::None
        ? QString()
        : QStringLiteral("the message box has no Cancel: answer %1").arg(choiceOf(buttons));
    runModal(box, caption, noCancel, [&](const ScriptAnswer& answer) {
        for (const auto& [button, buttonId] : idOfButton) {
            if (answer.kind == ScriptAnswer::Kind::Button && buttonNamed(answer.text) == buttonId) {
                answered = true;
                result = buttonId;
                box.done(0);
                return;
            }
        }
        // A person could not have given it: the script went wrong here. The
        // box stays up for the next answer.
        const QString lacking = answer.kind == ScriptAnswer::Kind::Button
            ? QStringLiteral("the message box has no %1").arg(answer.text)
            : QStringLiteral("a message box takes a button");
        platform::reportScriptError(answer.line, QStringLiteral("%1: answer %2").arg(lacking, choiceOf(buttons)));
    });
    if (answered)
        return result;
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, buttonId] : idOfButton)
        if (button == clicked)
            return buttonId;
    // Closed by Escape or the close box, or cancelled for want of an answer
    // or by an `answer cancel` that it cannot take.
    return onEscape;
}

} // namespace platform
