/*
 * Splits EKAPI_FPE_TRAP on commas, ORs together the exception of each word found in kTrappable,
 * and enables those traps with feenableexcept; an unset variable changes nothing. Empty words are
 * skipped. "inexact" gets its own refusal, and any other word gets a warning that shows it through
 * shownText; neither adds a bit.
 */
#include "shell/FloatingPointTraps.h"

#include "platform/diagnostics/Logging.h"
#include "platform/text/VisibleText.h"

#include <QString>

#include <cfenv>
#include <cstdlib>
#include <string_view>

#include <fenv.h>

namespace shell {

namespace {

struct NamedException {
    std::string_view word;
    int exception;
};

// "inexact" is left out of this table so that exceptionNamed refuses it with its own message.
constexpr NamedException kTrappable[] = {
    { "invalid", FE_INVALID },
    { "zero", FE_DIVBYZERO },
    { "overflow", FE_OVERFLOW },
    { "underflow", FE_UNDERFLOW },
};

QString shownWord(std::string_view word)
{
    return platform::shownText(QString::fromUtf8(word.data(), qsizetype(word.size())));
}

// The exception a word of the list names, or 0 (told on standard error).
int exceptionNamed(std::string_view word)
{
    for (const NamedException& named : kTrappable)
        if (named.word == word)
            return named.exception;
    if (word == "inexact")
        qCWarning(platform::lcRun,
                  "EKAPI_FPE_TRAP: \"inexact\" is not trapped: almost every floating-point "
                  "operation rounds, and the program would stop before its first routine");
    else
        qCWarning(platform::lcRun, "EKAPI_FPE_TRAP: \"%s\" is none of invalid, zero, overflow, underflow",
                  qUtf8Printable(shownWord(word)));
    return 0;
}

} // namespace

void trapFloatingPointExceptionsAsAsked()
{
    const char* list = std::getenv("EKAPI_FPE_TRAP");
    if (!list)
        return;
    int exceptions = 0;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        if (!word.empty())
            exceptions |= exceptionNamed(word);
        // A comma at the end leaves an empty rest, which ends the loop: "zero," traps division by
        // zero only.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    // When no word was recognised, exceptions is 0 and no trap is enabled.
    feenableexcept(exceptions);
}

} // namespace shell
