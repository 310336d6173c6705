// The lines of the API trace: every kind of argument as the programmer
// passed it, arrays and texts kept short, and what came back after the call.
#include "binding/ApiTrace.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include <string>
#include <vector>

namespace {

using binding::ApiCallTrace;
using binding::TracedArgument;
using binding::TracedRoutine;
using Type = TracedArgument::Type;
using Intent = TracedArgument::Intent;

// Lines of the ekapi.api category are kept in a global because a QtMessageHandler is a plain
// function pointer and can carry no state of its own; trace() and the tests clear it before each
// call they check.
QStringList g_traced;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // The category is checked for null before it becomes a std::string, which a null pointer may
    // not build; messages of other categories are dropped.
    if (context.category && std::string(context.category) == "ekapi.api")
        g_traced << message;
}

class ApiTraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_traced.clear();
        // The handler replaced here is kept so TearDown can put it back and later tests log as
        // before.
        m_before = qInstallMessageHandler(collect);
        // Turns the trace category on for every test; WritesNothingWhileOff turns it off and on
        // again itself.
        QLoggingCategory::setFilterRules(QStringLiteral("ekapi.api=true"));
    }
    void TearDown() override
    {
        // Empty rules take back the rule set in SetUp; WritesNothingWhileOff shows the trace is
        // off under them.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_before);
    }

    // The lines one call writes: the call, then its return.
    static QStringList trace(const TracedRoutine& routine, std::vector<const void*> arguments)
    {
        g_traced.clear();
        // Building the trace writes the call's line; returned() then writes a return line only if
        // the call hands something back, so the result holds one or two lines.
        const ApiCallTrace call(routine, arguments);
        call.returned();
        return g_traced;
    }

private:
    QtMessageHandler m_before = nullptr;
};

TEST_F(ApiTraceTest, NumbersShowAsTheyWerePassed)
{
    // Each type shows its value as passed: 0.1f shows as 0.1, and 65535 in the unsigned short
    // stays 65535, not -1.
    constexpr TracedArgument numbers[] = { { .name = "i", .type = Type::Int, .intent = Intent::In },
                                           { .name = "r", .type = Type::Real, .intent = Intent::In },
                                           { .name = "s", .type = Type::Short, .intent = Intent::In },
                                           { .name = "u", .type = Type::UShort, .intent = Intent::In } };
    const int i = -7;
    const float r = 0.1f;
    const short s = -3;
    const unsigned short u = 65535;
    EXPECT_EQ(trace({ "eknumbers", numbers }, { &i, &r, &s, &u }),
              QStringList { "eknumbers(i=-7, r=0.1, s=-3, u=65535)" });
}

TEST_F(ApiTraceTest, ArraysShowTheirFirstElementsAndHowManyThereAre)
{
    // countedBy is the index of the argument holding the count, here n at 0. The cases show the
    // rule: a count of zero or below shows [], up to four values show whole, and n=6 shows the
    // first four then "… 6 values".
    constexpr TracedArgument counted[] = {
        { .name = "n", .type = Type::Int, .intent = Intent::In },
        { .name = "xs", .type = Type::Real, .intent = Intent::In, .array = true, .countedBy = 0 },
    };
    const float xs[] = { 0.5f, 1, 1.5f, 2, 2.5f, 3 };
    struct Case {
        int n;
        const char* expected;
    };
    const Case cases[] = {
        { 0, "ekarray(n=0, xs=[])" },
        { -2, "ekarray(n=-2, xs=[])" },
        { 3, "ekarray(n=3, xs=[0.5, 1, 1.5])" },
        { 4, "ekarray(n=4, xs=[0.5, 1, 1.5, 2])" },
        { 6, "ekarray(n=6, xs=[0.5, 1, 1.5, 2, … 6 values])" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace({ "ekarray", counted }, { &c.n, xs }), QStringList { c.expected });

    // A count may also be a short: n=2 shows two values.
    const short shortCount = 2;
    constexpr TracedArgument countedByShort[] = {
        { .name = "n", .type = Type::Short, .intent = Intent::In },
        { .name = "xs", .type = Type::Real, .intent = Intent::In, .array = true, .countedBy = 0 },
    };
    EXPECT_EQ(trace({ "ekshort", countedByShort }, { &shortCount, xs }), QStringList { "ekshort(n=2, xs=[0.5, 1])" });

    const int custom[16] = { 0, 1, 2, 3 };
    // size gives a fixed length, 16 here, shown as four values then "… 16 values"; params has
    // neither count nor size, so the trace shows […] and reads none of xs.
    constexpr TracedArgument fixedAndUncounted[] = {
        { .name = "custom", .type = Type::Int, .intent = Intent::In, .array = true, .size = 16 },
        { .name = "params", .type = Type::Real, .intent = Intent::In, .array = true },
    };
    EXPECT_EQ(trace({ "ekfixed", fixedAndUncounted }, { custom, xs }),
              QStringList { "ekfixed(custom=[0, 1, 2, 3, … 16 values], params=[…])" });
}

TEST_F(ApiTraceTest, TextsAreReadByTheCallerTextRuleAndKeptOnTheirLine)
{
    // One Text argument read up to its NUL. Quotes inside are doubled, a newline becomes ␊ so the
    // call stays on one line, and the 300-byte text is cut to 200 characters with … after the
    // closing quote.
    constexpr TracedArgument text[] = { { .name = "text", .type = Type::Text, .intent = Intent::In } };
    const std::string longText(300, 'x');
    struct Case {
        std::string bytes;
        QString expected;
    };
    const Case cases[] = {
        { "plain", "\"plain\"" },
        { "caf\xE9", "\"café\"" },     // Windows-1252
        { "caf\xC3\xA9", "\"café\"" }, // UTF-8
        { "say \"hi\"", "\"say \"\"hi\"\"\"" },
        { "two\nlines", "\"two␊lines\"" },
        { longText, "\"" + QString(200, 'x') + "\"…" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace({ "ektext", text }, { c.bytes.c_str() }), QStringList { "ektext(text=" + c.expected + ")" })
            << c.bytes;
}

TEST_F(ApiTraceTest, FortranTextsEndAtTheirLengthWithoutTheirPadding)
{
    // lengthFrom = 1 takes the text's length from argument 1. With length 6, "abc   ###" yields
    // "abc   ", which loses its trailing blanks and never reaches ###. A NUL inside the length
    // ends the text early, and length 0 gives "".
    constexpr TracedArgument buffer[] = {
        { .name = "name", .type = Type::Text, .intent = Intent::In, .lengthFrom = 1 },
        { .name = "length", .type = Type::Int, .intent = Intent::In },
    };
    struct Case {
        const char* bytes;
        int length;
        const char* expected;
    };
    const Case cases[] = {
        { "abc   ###", 6, "ekbuffer(name=\"abc\", length=6)" },
        { "ab\0zz", 5, "ekbuffer(name=\"ab\", length=5)" },
        { "abc", 0, "ekbuffer(name=\"\", length=0)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace({ "ekbuffer", buffer }, { c.bytes, &c.length }), QStringList { c.expected });

    // An array of fixed-length texts: each item is size bytes (lengthFrom 1) and there are count
    // of them (countedBy 2). The 25 bytes split into "one  ", "two  ", "three", "four\0" and "five
    // ", trimmed as above; four are shown, then "… 5 values".
    constexpr TracedArgument items[] = {
        { .name = "items", .type = Type::Text, .intent = Intent::In, .array = true, .countedBy = 2, .lengthFrom = 1 },
        { .name = "size", .type = Type::Int, .intent = Intent::In },
        { .name = "count", .type = Type::Int, .intent = Intent::In },
    };
    const int size = 5, count = 5;
    EXPECT_EQ(trace({ "eklist", items }, { "one  two  threefour\0five ", &size, &count }),
              QStringList { "eklist(items=[\"one\", \"two\", \"three\", \"four\", … 5 values], size=5, count=5)" });
}

// A length or count the routine refuses sizes nothing it reads, so the trace
// reads nothing by it either: the refused rows hand in no text at all.
TEST_F(ApiTraceTest, ReadsNothingByASizeTheRoutineRefuses)
{
    constexpr TracedArgument arguments[] = {
        { .name = "name", .type = Type::Text, .intent = Intent::In, .lengthFrom = 1 },
        { .name = "namelen", .type = Type::Int, .intent = Intent::In, .accepted = { 4, 8 } },
        { .name = "items", .type = Type::Text, .intent = Intent::In, .array = true, .countedBy = 4, .lengthFrom = 3 },
        { .name = "itemsize", .type = Type::Int, .intent = Intent::In, .accepted = { 2, 200 } },
        { .name = "itemcount", .type = Type::Int, .intent = Intent::In, .accepted = { .minimum = 2 } },
    };
    struct Case {
        const char* name;
        int nameLength;
        const char* items;
        int itemSize, itemCount;
        const char* expected;
    };
    // In the second row, namelen 100000000 is outside 4 to 8, so the null name is never read and
    // shows …. In the third, itemsize 100000000 is outside 2 to 200 and namelen 3 is below 4, so
    // neither text is read. In the last, itemcount 1 is below its minimum of 2, so items shows
    // […].
    const Case cases[] = {
        { "abcd", 4, "one two ", 4, 2,
          "eklist(name=\"abcd\", namelen=4, items=[\"one\", \"two\"], itemsize=4, itemcount=2)" },
        { nullptr, 100000000, "one two ", 4, 2,
          "eklist(name=…, namelen=100000000, items=[\"one\", \"two\"], itemsize=4, itemcount=2)" },
        { nullptr, 3, nullptr, 100000000, 3, "eklist(name=…, namelen=3, items=[…], itemsize=100000000, itemcount=3)" },
        { "abcd", 4, nullptr, 4, 1, "eklist(name=\"abcd\", namelen=4, items=[…], itemsize=4, itemcount=1)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace({ "eklist", arguments }, { c.name, &c.nameLength, c.items, &c.itemSize, &c.itemCount }),
                  QStringList { c.expected });
}

TEST_F(ApiTraceTest, BytesShowInHexAndAMarkerAsItsCode)
{
    constexpr TracedArgument bytes[] = {
        { .name = "buffer", .type = Type::Bytes, .intent = Intent::In, .array = true, .countedBy = 1 },
        { .name = "n", .type = Type::Int, .intent = Intent::In },
        { .name = "marker", .type = Type::Bytes, .intent = Intent::In },
    };
    // Bytes show as two lowercase hex digits, the first eight of them, then "… 10 bytes". A scalar
    // Bytes argument shows its number and, for 'L', the character too, but 200 alone.
    const unsigned char buffer[] = { 0x01, 0x00, 0xff, 0x10, 5, 6, 7, 8, 9, 10 };
    const int n = 10, letter = 'L', code = 200;
    EXPECT_EQ(trace({ "ekbytes", bytes }, { buffer, &n, &letter }),
              QStringList { "ekbytes(buffer=[01, 00, ff, 10, 05, 06, 07, 08, … 10 bytes], n=10, marker=76 'L')" });
    EXPECT_EQ(trace({ "ekbytes", bytes }, { buffer, &n, &code }),
              QStringList { "ekbytes(buffer=[01, 00, ff, 10, 05, 06, 07, 08, … 10 bytes], n=10, marker=200)" });
}

// What goes in shows before the call, what comes back after it: a result,
// and the arguments the routine writes, counted by what they are after it.
TEST_F(ApiTraceTest, TheReturnShowsTheResultAndWhatTheRoutineWrote)
{
    // Out arguments are left out of the call line. After the call they show with the InOut value.
    // xs is counted by n (index 3), which the routine itself writes, so the n=2 it holds
    // afterwards shows two values of xs.
    constexpr TracedArgument arguments[] = {
        { .name = "ws", .type = Type::Int, .intent = Intent::In },
        { .name = "xs", .type = Type::Real, .intent = Intent::Out, .array = true, .countedBy = 3 },
        { .name = "value", .type = Type::Int, .intent = Intent::InOut },
        { .name = "n", .type = Type::Int, .intent = Intent::Out },
    };
    const TracedRoutine routine { "ekdigitise", arguments };
    const int ws = 1;
    float xs[3] = {};
    int value = 5, n = -1;
    const std::vector<const void*> values = { &ws, xs, &value, &n };
    g_traced.clear();
    const ApiCallTrace call(routine, values);
    EXPECT_EQ(g_traced, QStringList { "ekdigitise(ws=1, value=5)" }) << "nothing that only comes back, before the call";
    xs[0] = 2.5f;
    xs[1] = -1;
    value = 9;
    n = 2;
    // returned() gives back the value passed to it and writes it after "->"; g_traced.value(1) is
    // the return line, the call line being at 0.
    EXPECT_EQ(call.returned(7), 7);
    EXPECT_EQ(g_traced.value(1), "ekdigitise -> 7, xs=[2.5, -1], value=9, n=2");

    const TracedRoutine realFunction { "ekrealdlg", {} };
    g_traced.clear();
    // With no arguments and a float result there are still two lines, the second holding the
    // result as it came.
    EXPECT_EQ(ApiCallTrace(realFunction, {}).returned(0.25f), 0.25f);
    EXPECT_EQ(g_traced, (QStringList { "ekrealdlg()", "ekrealdlg -> 0.25" }));

    constexpr TracedArgument onlyIn[] = { { .name = "colour", .type = Type::Int, .intent = Intent::In } };
    const int colour = 3;
    EXPECT_EQ(trace({ "eksetlinecolour", onlyIn }, { &colour }), QStringList { "eksetlinecolour(colour=3)" })
        << "a call that hands nothing back has no line for its return";
}

TEST_F(ApiTraceTest, WritesNothingWhileOff)
{
    // With the rules cleared the category is off: apiTraceOn reports it, returned() still passes
    // 42 through, and nothing is logged.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(binding::apiTraceOn());
    const TracedRoutine routine { "ekintdlg", {} };
    const ApiCallTrace call(routine, {});
    EXPECT_EQ(call.returned(42), 42);
    EXPECT_TRUE(g_traced.isEmpty()) << g_traced.join('\n').toStdString();
    // Setting the rule back shows that apiTraceOn follows the filter rules as they change, not
    // only as they were at start.
    QLoggingCategory::setFilterRules(QStringLiteral("ekapi.api=true"));
    EXPECT_TRUE(binding::apiTraceOn());
}

} // namespace
