// What the FORTRAN module calls when a check fails. The module knows the real
// length of every CHARACTER variable it is given; the C routines do not.
#include "platform/FatalError.h"

#include <string>

extern "C" {

// A length given for a text that comes back is more than the variable holds:
// writing that much would overwrite whatever follows the variable. The
// message names the routine, both arguments and both lengths; api/ekapi_table.py
// (room_message) documents the same words for the manual.
[[noreturn]] void ekapi_fatal_room(const char* routine, const char* lengthName, const int* given,
                                   const char* textName, const int* room)
{
    platform::fatalApiError(std::string(routine) + " - " + lengthName + " " + std::to_string(*given)
                            + " is more than the " + std::to_string(*room) + " characters of " + textName);
}

} // extern "C"
