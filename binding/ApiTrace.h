#pragma once

#include "platform/diagnostics/Logging.h"

#include <climits>
#include <cstdint>
#include <span>

class QString;

// The trace of the calls between the user program and EkAPI (the logging
// category ekapi.api), so that a programmer sees what the program asked for
// without a debugger. The descriptions of the routines are generated from
// the API table (ekapi_trace.h); the export layer and the shell's calls into
// the user program write the lines.
namespace binding {

// How one argument of a routine shows in the trace.
struct TracedArgument {
    enum class Type : std::uint8_t { Int, Real, Short, UShort, Text, Bytes };
    enum class Intent : std::uint8_t { In, Out, InOut };
    static constexpr int kNoArgument = -1;

    const char* name;
    Type type;
    Intent intent;
    bool array = false;
    // An array's number of elements: fixed, or given by another argument
    // (its index); with neither, the elements are not shown.
    int size = 0;
    int countedBy = kNoArgument;
    // A text the routine writes back: the argument that gives its length.
    // An array of texts: the argument that gives each element's length.
    int lengthFrom = kNoArgument;
    // A count or length: the values the routine accepts. Outside them the
    // routine reads nothing of what it sizes, and neither does the trace.
    struct Range {
        int minimum = INT_MIN;
        int maximum = INT_MAX;
    };
    Range accepted = {};
};

struct TracedRoutine {
    // As the programmer knows it: "ekpolymarker", and the user program's
    // own routines in capitals, "EKMENU".
    const char* name;
    std::span<const TracedArgument> arguments;
};

// The trace's category, looked up before main() runs. The export layer asks
// it before every API call, and a call must not cost a function call more
// while the trace is off.
extern const QLoggingCategory& apiTraceCategory;

inline bool apiTraceOn()
{
    return apiTraceCategory.isDebugEnabled();
}

// One traced call. Constructed before the call, it writes the routine with
// what goes in: "ekpolymarker(n=1, xs=[0.5], ys=[0.25])". A call that ends
// the program or waits for the user has shown itself already. After the
// call, returned() writes what came back, where there is something: the
// result and what the routine wrote, "ekpolymarker -> 7". Nothing is written
// while the trace is off.
class ApiCallTrace {
public:
    // `arguments` point at the call's arguments, in the routine's order.
    ApiCallTrace(const TracedRoutine& routine, std::span<const void* const> arguments);

    void returned() const;
    int returned(int result) const;
    float returned(float result) const;

private:
    void writeReturn(const QString& result) const;

    const TracedRoutine& m_routine;
    std::span<const void* const> m_arguments;
    bool m_on;
};

} // namespace binding
