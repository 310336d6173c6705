// Updates of recorded objects by handle, in the current segment. Each marks
// its object's box for the next repaint.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksPolygon.h"

namespace api {

// The line type is used as the pen-style index as it stands (2 gives dots),
// unlike eksetlinetype, which counts from 1.
void ekupdateline(const int* handle, const int* lineType, const int* width, const int* colour)
{
    gks::UpdateInCurrentSegment<gksLine::Record>(*handle, "Invalid line handle", "ekupdateline")
        .SetPen(*lineType, *width, *colour);
}

void ekupdatemarker(const int* handle, const float* size, const int* colour)
{
    gks::UpdateInCurrentSegment<gksMarker::Record>(*handle, "Invalid marker handle", "ekupdatemarker")
        .SetMarker(*size, *colour);
}

void ekupdatepolygon(const int* handle, const int* colour)
{
    gks::UpdateInCurrentSegment<gksPolygon::Record>(*handle, "Invalid polygon handle", "ekupdatepolygon")
        .SetFillColour(*colour);
}

} // namespace api
