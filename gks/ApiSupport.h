#pragma once

// Shared by the graphics API routines: argument checks that end the program
// with the routine's message, and lookups by handle.

#include "api/ekapi.h"
#include "binding/FatalError.h"
#include "gks/GraphicsState.h"

#include <string>
#include <string_view>

namespace gks {

// A primitive needs at least one point: with none it would read before the
// caller's arrays.
inline void RequirePoints(int n, std::string_view routine)
{
    if (n < 1)
        binding::fatalApiError(std::string(routine) + " - illegal number of points",
                               { binding::namedValue("number of points", n) });
}

// The record of the object `handle` names in the current segment, if it is
// of kind Record, to be updated (the next screen pass redraws it);
// otherwise `routine` ends the program with `message`.
template <typename Record>
Record& UpdateInCurrentSegment(int handle, const char* message, std::string_view routine)
{
    Record* record = State().CurrentSegment().UpdateRecord<Record>(handle);
    if (!record)
        binding::fatalApiError(message, { binding::namedValue("handle", handle), routine });
    return *record;
}

inline bool IsFontNumber(int number)
{
    return number >= 1 && number <= kFontCount;
}

} // namespace gks
