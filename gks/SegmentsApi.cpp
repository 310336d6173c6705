// The segment that recording goes to, and whether its objects are clipped.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/GraphicsState.h"

using gks::State;

namespace api {

void ekselectsegment(const int* number)
{
    if (!gks::SegmentStore::IsSegmentNumber(*number))
        binding::fatalApiError("Illegal segment number",
                               { binding::namedValue("segment number", *number), "ekselectsegment" });
    State().currentSegment = *number;
}

// Takes effect for the mapping at its next computation and for the display
// at the next pass.
void eksetclipping(const int* flag)
{
    State().mapping.clipping = *flag;
    State().CurrentSegment().SetClipping(*flag);
}

} // namespace api
