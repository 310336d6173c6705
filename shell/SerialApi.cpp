// The document transfer routines, for use from within EKSERIAL. Values move
// as raw memory: integers and reals in the machine's little-endian layout.
#include "ekapi_export.h"
#include "shell/DocumentTransfer.h"

using shell::DocumentTransfer;

extern "C" {

void ekserialbytes(void* buffer, const int* n)
{
    DocumentTransfer::transfer("ekserialbytes", buffer, *n);
}
EKAPI_FORTRAN_ALIAS(ekserialbytes)

void ekserialint(int* value)
{
    DocumentTransfer::transfer("ekserialint", value, 4);
}
EKAPI_FORTRAN_ALIAS(ekserialint)

void ekserialreal(float* value)
{
    DocumentTransfer::transfer("ekserialreal", value, 4);
}
EKAPI_FORTRAN_ALIAS(ekserialreal)

void ekserialintarray(int* values, const int* n)
{
    DocumentTransfer::transfer("ekserialintarray", values, 4 * int64_t(*n));
}
EKAPI_FORTRAN_ALIAS(ekserialintarray)

void ekserialrealarray(float* values, const int* n)
{
    DocumentTransfer::transfer("ekserialrealarray", values, 4 * int64_t(*n));
}
EKAPI_FORTRAN_ALIAS(ekserialrealarray)

} // extern "C"
