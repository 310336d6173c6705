#include "platform/ui/MessageBoxCodes.h"

#include "platform/automation/Automation.h"
#include "platform/ui/MessageBox.h"

#include <span>

namespace platform {

namespace {

struct Code {
    int code;
    unsigned flag;
};

constexpr Code kTypes[] = {
    { 1, mb::AbortRetryIgnore }, { 2, mb::Ok }, { 3, mb::OkCancel },
    { 4, mb::RetryCancel },      { 5, mb::YesNo }, { 6, mb::YesNoCancel },
};
constexpr Code kIcons[] = {
    { 1, mb::IconExclamation }, { 2, mb::IconInformation }, { 3, mb::IconQuestion }, { 4, mb::IconStop },
};
constexpr Code kDefaultButtons[] = { { 1, 0 }, { 2, mb::DefButton2 }, { 3, mb::DefButton3 } };
constexpr Code kResults[] = {
    { 1, id::Abort }, { 2, id::Cancel }, { 3, id::Ignore }, { 4, id::No },
    { 5, id::Ok },    { 6, id::Retry },  { 7, id::Yes },
};

std::optional<unsigned> flagOf(std::span<const Code> table, int code)
{
    for (const Code& entry : table)
        if (entry.code == code)
            return entry.flag;
    return std::nullopt;
}

int codeOf(std::span<const Code> table, unsigned flag)
{
    for (const Code& entry : table)
        if (entry.flag == flag)
            return entry.code;
    return 0;
}

} // namespace

std::optional<unsigned> boxTypeFlag(int code)
{
    return flagOf(kTypes, code);
}

std::optional<unsigned> boxIconFlag(int code)
{
    return flagOf(kIcons, code);
}

std::optional<unsigned> defaultButtonFlag(int code)
{
    return flagOf(kDefaultButtons, code);
}

int resultCode(int buttonId)
{
    return codeOf(kResults, unsigned(buttonId));
}

void recordMessageBox(unsigned flags, const QString& text, int buttonId)
{
    Automation::instance().record(QStringLiteral("messagebox %1 %2 %3 %4 -> %5")
                                      .arg(codeOf(kTypes, flags & mb::TypeMask))
                                      .arg(codeOf(kIcons, flags & mb::IconMask))
                                      .arg(codeOf(kDefaultButtons, flags & mb::DefButtonMask))
                                      .arg(Automation::quoted(text))
                                      .arg(resultCode(buttonId)));
}

} // namespace platform
