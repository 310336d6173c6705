// The document transfer routines, for use from within EKSERIAL. Values move
// as raw memory: integers and reals in the machine's little-endian layout.
#include "api/ekapi_routines.h"
#include "shell/DocumentTransfer.h"

using shell::DocumentTransfer;

namespace api {

void ekserialbytes(void* buffer, const int* n)
{
    DocumentTransfer::transfer("ekserialbytes", buffer, *n);
}

void ekserialint(int* value)
{
    DocumentTransfer::transfer("ekserialint", value, 4);
}

void ekserialreal(float* value)
{
    DocumentTransfer::transfer("ekserialreal", value, 4);
}

void ekserialintarray(int* values, const int* n)
{
    DocumentTransfer::transfer("ekserialintarray", values, 4 * int64_t(*n));
}

void ekserialrealarray(float* values, const int* n)
{
    DocumentTransfer::transfer("ekserialrealarray", values, 4 * int64_t(*n));
}

} // namespace api
