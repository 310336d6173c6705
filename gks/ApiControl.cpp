// Opening and closing the graphics system and its workstation. The kernel
// keeps no open or active state: every routine works whenever it is called.
#include "ekapi_export.h"
#include "gks/ApiSupport.h"
#include "gks/CursorInput.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

using gks::State;

extern "C" {

void ekopengks() {}
EKAPI_FORTRAN_ALIAS(ekopengks)

void ekclosegks()
{
    State().segments.ClearAllSegments();
    gks::EndCursorInput();
    State().caches.Release();
    State().mapping.DestroyClipRegion();
}
EKAPI_FORTRAN_ALIAS(ekclosegks)

void ekopenworkstation(const int*, const int*, const int*) {}
EKAPI_FORTRAN_ALIAS(ekopenworkstation)

void ekcloseworkstation(const int*)
{
    State().segments.ClearAllSegments();
}
EKAPI_FORTRAN_ALIAS(ekcloseworkstation)

void ekactivateworkstation(const int*)
{
    State().mapping.ResetWindowOrigin();
}
EKAPI_FORTRAN_ALIAS(ekactivateworkstation)

void ekdeactivateworkstation(const int*) {}
EKAPI_FORTRAN_ALIAS(ekdeactivateworkstation)

// Clears the segments without repainting: the old picture stays on the screen
// until the next paint.
void ekclearworkstation(const int*, const int*)
{
    State().segments.ClearAllSegments();
}
EKAPI_FORTRAN_ALIAS(ekclearworkstation)

void ekupdateworkstation(const int*, const int*)
{
    if (gks::Workstation* view = State().workstation)
        view->invalidate();
}
EKAPI_FORTRAN_ALIAS(ekupdateworkstation)

void ekselectsegment(const int* number)
{
    if (!gks::SegmentStore::IsSegmentNumber(*number))
        platform::fatalApiError("Illegal segment number", { platform::namedValue("segment number", *number), "ekselectsegment" });
    State().currentSegment = *number;
}
EKAPI_FORTRAN_ALIAS(ekselectsegment)

// Takes effect for the mapping at its next computation and for the display
// at the next pass.
void eksetclipping(const int* flag)
{
    State().mapping.clipping = *flag;
    State().CurrentSegment().SetClipping(*flag);
}
EKAPI_FORTRAN_ALIAS(eksetclipping)

} // extern "C"
