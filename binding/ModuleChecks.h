// What the FORTRAN module hands the library for the checks only it can make.
#pragma once

#include <cstddef>

namespace modulechecks {

// An assumed-rank array as the module's bind(C) interfaces pass it: a C
// descriptor. gfortran and Flang order the fields after `rank` differently,
// but put base address, element length, rank and the dimensions at the same
// places, and those are all that is read here. Reading it needs no FORTRAN
// run-time and no compiler's ISO_Fortran_binding.h.
struct ArrayShape {
    struct Dimension {
        std::ptrdiff_t lowerBound;
        std::ptrdiff_t extent; // -1 for the last dimension of an array of assumed size
        std::ptrdiff_t byteStride;
    };
    void* base;
    std::size_t elementLength;
    int version;
    signed char rank;
    unsigned char typeAndAttribute[3];
    Dimension dimensions[15]; // as many as the rank
};

// The first element of `array` for a routine that reads or writes `count`
// of them. A whole array of known size with fewer elements ends the program
// with a fatal error naming the routine and both numbers; an array element
// that starts a sequence, or an array of assumed size, is taken as it was
// before the module knew shapes.
void* checkedElements(const char* routine, const char* countName, long long count, const char* arrayName,
                      const ArrayShape* array);

} // namespace modulechecks
