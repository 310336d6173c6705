/*
 * Turns the raw argument pointers of one API call into readable lines on the trace category.
 * ApiCallTrace hands its routine description and pointers to CallArguments, which reads each
 * argument as its TracedArgument says: a number by its type, a text up to a NUL or to the length
 * another argument gives, and an array as its first few elements. A count or length is checked
 * against its accepted range before anything it sizes is read; outside that range the value shows
 * as "…". The constructor writes the in and inout arguments before the call, and returned() writes
 * the result with the out and inout arguments after it.
 */
#include "binding/ApiTrace.h"

#include "platform/automation/Transcript.h"
#include "platform/diagnostics/Logging.h"
#include "platform/text/CallerText.h"
#include "platform/text/VisibleText.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

using platform::callerBytes;
using platform::cutText;
using platform::decodeCallerBytes;
using platform::lcApi;
using platform::Transcript;

namespace binding {

namespace {

using Type = TracedArgument::Type;
using Intent = TracedArgument::Intent;

// A trace line stays readable: a million points show as their first few.
constexpr int kShownElements = 4;
// Byte arrays show up to eight elements, and other arrays up to kShownElements.
constexpr int kShownBytes = 8;
// What the trace shows of an argument it does not read.
const QString kNotRead = QStringLiteral("…");

// The shortest digits that read back as the same REAL.
QString realText(float value)
{
    char digits[32];
    // With no precision given, to_chars writes the shortest form that reads back exactly, so 0.1f
    // shows as "0.1" and not "0.100000001".
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? QString::fromLatin1(digits, end - digits) : QStringLiteral("?");
}

// When cutText has shortened the text, its last character goes after the closing quote, so the
// quotes hold only the caller's own characters.
QString quotedText(std::string_view bytes)
{
    const QString text = decodeCallerBytes(bytes).text;
    const QString shown = cutText(text);
    if (shown.size() == text.size())
        return Transcript::quoted(text);
    return Transcript::quoted(shown.chopped(1)) + shown.back();
}

// A FORTRAN text of a given length: up to a NUL within it, without the
// blanks that pad it.
std::string_view fortranText(const char* characters, int length)
{
    // A length of zero or less reads no byte at all.
    if (length <= 0)
        return {};
    // strnlen never looks past `length`, so a text with no NUL stops there: "AB  " of length 4
    // becomes "AB", and a text of blanks only becomes empty.
    std::string_view text(characters, strnlen(characters, std::size_t(length)));
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

QString byteText(unsigned char byte)
{
    // Always two lowercase hex digits, for example 10 becomes "0a".
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// A marker character given as a CHARACTER or an INTEGER: its first byte.
QString firstByteText(const void* argument)
{
    // Only the byte at the argument's address is read, whether the argument is a CHARACTER or an
    // INTEGER. 65 shows as "65 'A'", while 10 shows as "10" alone, since control characters get no
    // quoted form.
    const unsigned char byte = *static_cast<const unsigned char*>(argument);
    QString text = QString::number(byte);
    if (byte >= 32 && byte < 127)
        text += QStringLiteral(" '%1'").arg(QLatin1Char(char(byte)));
    return text;
}

QString numberText(Type type, const void* value)
{
    switch (type) {
    case Type::Int: return QString::number(*static_cast<const int*>(value));
    case Type::Real: return realText(*static_cast<const float*>(value));
    case Type::Short: return QString::number(*static_cast<const short*>(value));
    case Type::UShort: return QString::number(*static_cast<const unsigned short*>(value));
    case Type::Text:
    case Type::Bytes: break;
    }
    // Text and Bytes are shown by their own helpers, so here they give an empty string.
    return {};
}

// The arguments of one call, read as the routine's description says.
class CallArguments {
public:
    // Holds a reference to the routine and a view of the pointers, owning neither; `values` needs
    // one pointer for each described argument, in the same order.
    CallArguments(const TracedRoutine& routine, std::span<const void* const> values)
        : m_routine(routine)
        , m_values(values)
    {
    }

    QString valueText(int index) const
    {
        const TracedArgument& argument = m_routine.arguments[std::size_t(index)];
        const void* value = m_values[std::size_t(index)];
        // Arrays are handled first, so the switch below sees only single values.
        if (argument.array)
            return arrayText(argument, value);
        switch (argument.type) {
        case Type::Text: {
            if (argument.lengthFrom == TracedArgument::kNoArgument)
                return quotedText(callerBytes(static_cast<const char*>(value)));
            // A refused length means the routine reads none of the text, so the trace shows "…"
            // instead of reading it.
            const std::optional<int> length = acceptedAt(argument.lengthFrom);
            return length ? quotedText(fortranText(static_cast<const char*>(value), *length)) : kNotRead;
        }
        case Type::Bytes: return firstByteText(value);
        default: return numberText(argument.type, value);
        }
    }

private:
    int integerAt(int index) const
    {
        const void* value = m_values[std::size_t(index)];
        // A count or length is either Short or read as an int.
        if (m_routine.arguments[std::size_t(index)].type == Type::Short)
            return *static_cast<const short*>(value);
        return *static_cast<const int*>(value);
    }

    // A count or length as the routine takes it: nothing when the routine
    // refuses it, since it then reads nothing of what the value sizes.
    std::optional<int> acceptedAt(int index) const
    {
        const int value = integerAt(index);
        const auto& accepted = m_routine.arguments[std::size_t(index)].accepted;
        // With an accepted range of 1 to 1000, a count of 0 gives nothing, and the array it sizes
        // shows as "[…]".
        if (value < accepted.minimum || value > accepted.maximum)
            return std::nullopt;
        return value;
    }

    std::optional<int> elementCount(const TracedArgument& argument) const
    {
        // A fixed size takes precedence over countedBy. A count of 0 is accepted if its range
        // allows it, and shows as "[]".
        if (argument.size > 0)
            return argument.size;
        if (argument.countedBy == TracedArgument::kNoArgument)
            return std::nullopt;
        return acceptedAt(argument.countedBy);
    }

    // "[0.5, 1, 2, 3, … 1000 values]": the first few and how many in all.
    QString arrayText(const TracedArgument& argument, const void* values) const
    {
        const std::optional<int> count = elementCount(argument);
        // An array of texts whose element length is refused is not read either.
        const bool refusedLength = argument.type == Type::Text && argument.lengthFrom != TracedArgument::kNoArgument
            && !acceptedAt(argument.lengthFrom);
        if (!count || refusedLength)
            return QStringLiteral("[%1]").arg(kNotRead);
        // For 1000 REALs, four are shown and the rest is summarised: "[0.5, 1, 2, 3, … 1000
        // values]". The lower bound of 0 keeps a negative count from showing any element.
        const int shown = std::clamp(*count, 0, argument.type == Type::Bytes ? kShownBytes : kShownElements);
        QStringList elements;
        for (int i = 0; i < shown; ++i)
            elements << elementText(argument, values, i);
        QString text = QLatin1Char('[') + elements.join(QStringLiteral(", "));
        if (*count > shown)
            text += QStringLiteral(", … %1 %2")
                        .arg(*count)
                        .arg(argument.type == Type::Bytes ? QLatin1String("bytes") : QLatin1String("values"));
        return text + QLatin1Char(']');
    }

    QString elementText(const TracedArgument& argument, const void* values, int i) const
    {
        switch (argument.type) {
        case Type::Int: return numberText(argument.type, static_cast<const int*>(values) + i);
        case Type::Real: return numberText(argument.type, static_cast<const float*>(values) + i);
        case Type::Short: return numberText(argument.type, static_cast<const short*>(values) + i);
        case Type::UShort: return numberText(argument.type, static_cast<const unsigned short*>(values) + i);
        case Type::Bytes: return byteText(static_cast<const unsigned char*>(values)[i]);
        case Type::Text: {
            const int length = integerAt(argument.lengthFrom);
            // Texts in an array lie back to back, each as long as the lengthFrom argument says, so
            // with a length of 8 element 2 starts at byte 16.
            return quotedText(fortranText(static_cast<const char*>(values) + std::ptrdiff_t(i) * length, length));
        }
        }
        return {};
    }

    const TracedRoutine& m_routine;
    std::span<const void* const> m_values;
};

// "name=value" for each argument whose intent is one of `intents`.
QStringList namedValues(const TracedRoutine& routine, std::span<const void* const> values,
                        std::initializer_list<Intent> intents)
{
    // The names come out in the routine's argument order, whatever the order of `intents`.
    const CallArguments arguments(routine, values);
    QStringList named;
    for (std::size_t i = 0; i < routine.arguments.size(); ++i) {
        const TracedArgument& argument = routine.arguments[i];
        // An InOut argument matches both filters, so it shows in the line before the call and in
        // the line after it.
        if (std::find(intents.begin(), intents.end(), argument.intent) != intents.end())
            named << QString::fromLatin1(argument.name) + QLatin1Char('=') + arguments.valueText(int(i));
    }
    return named;
}

void write(const QString& line)
{
    // The "%s" format keeps a '%' in a traced value from being read as a conversion.
    qCDebug(lcApi, "%s", qUtf8Printable(line));
}

} // namespace

// Bound once at static initialisation, so apiTraceOn() only reads through a reference.
const QLoggingCategory& apiTraceCategory = lcApi();

ApiCallTrace::ApiCallTrace(const TracedRoutine& routine, std::span<const void* const> arguments)
    : m_routine(routine)
    , m_arguments(arguments)
    , m_on(apiTraceOn())
{
    if (!m_on)
        return;
    const QStringList in = namedValues(m_routine, m_arguments, { Intent::In, Intent::InOut });
    write(QString::fromLatin1(m_routine.name) + QLatin1Char('(') + in.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

void ApiCallTrace::returned() const
{
    if (m_on)
        writeReturn({});
}

int ApiCallTrace::returned(int result) const
{
    if (m_on)
        writeReturn(QString::number(result));
    return result;
}

float ApiCallTrace::returned(float result) const
{
    if (m_on)
        writeReturn(realText(result));
    return result;
}

void ApiCallTrace::writeReturn(const QString& result) const
{
    QStringList out = namedValues(m_routine, m_arguments, { Intent::Out, Intent::InOut });
    if (!result.isEmpty())
        out.prepend(result);
    // A call with no result and no out arguments writes no after-line. An int or REAL result
    // always writes one, with the result first.
    if (!out.isEmpty())
        write(QString::fromLatin1(m_routine.name) + QStringLiteral(" -> ") + out.join(QStringLiteral(", ")));
}

} // namespace binding
