// What the FORTRAN module calls when a check fails. The module knows the real
// length of every CHARACTER variable it is given; the C routines do not.
#include "binding/ModuleChecks.h"

#include "binding/FatalError.h"

#include <optional>
#include <string>

extern "C" {

// A length given for a text that comes back is more than the variable holds:
// writing that much would overwrite whatever follows the variable. The
// message names the routine, both arguments and both lengths; api/ekapi_table.py
// (room_message) documents the same words for the manual.
[[noreturn]] void ekapi_fatal_room(const char* routine, const char* lengthName, const int* given, const char* textName,
                                   const int* room)
{
    binding::fatalApiError(std::string(routine) + " - " + lengthName + " " + std::to_string(*given)
                           + " is more than the " + std::to_string(*room) + " characters of " + textName);
}

} // extern "C"

namespace modulechecks {

namespace {

// Unknown for an element that starts a sequence (rank 0) and for an array of
// assumed size: the caller alone knows how far they reach.
std::optional<long long> wholeArraySize(const ArrayShape& array)
{
    if (array.rank <= 0 || array.dimensions[array.rank - 1].extent < 0)
        return std::nullopt;
    long long size = 1;
    for (int i = 0; i < array.rank; ++i)
        size *= array.dimensions[i].extent;
    return size;
}

} // namespace

// api/ekapi_table.py (size_message) documents the same words for the manual.
void* checkedElements(const char* routine, const char* countName, long long count, const char* arrayName,
                      const ArrayShape* array)
{
    const std::optional<long long> size = wholeArraySize(*array);
    if (size && count > *size)
        binding::fatalApiError(std::string(routine) + " - " + countName + " is " + std::to_string(count)
                                   + " but the array " + arrayName + " has " + std::to_string(*size) + " elements",
                               { .value = binding::namedValue(countName, static_cast<int>(count)) });
    return array->base;
}

} // namespace modulechecks
