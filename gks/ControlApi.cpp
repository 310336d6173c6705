// Opening and closing the graphics system and its workstation. The kernel
// keeps no open or active state: every routine works whenever it is called.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/CursorInput.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

using gks::State;

namespace api {

void ekopengks()
{
}

void ekclosegks()
{
    State().segments.ClearAllSegments();
    gks::EndCursorInput();
    State().caches.Release();
    State().mapping.DestroyClipRegion();
}

void ekopenworkstation(const int*, const int*, const int*)
{
}

void ekcloseworkstation(const int*)
{
    State().segments.ClearAllSegments();
}

void ekactivateworkstation(const int*)
{
    State().mapping.ResetWindowOrigin();
}

void ekdeactivateworkstation(const int*)
{
}

// Clears the segments without repainting: the old picture stays on the screen
// until the next paint.
void ekclearworkstation(const int*, const int*)
{
    State().segments.ClearAllSegments();
}

void ekupdateworkstation(const int*, const int*)
{
    if (gks::Workstation* view = State().workstation)
        view->invalidate();
}

} // namespace api
