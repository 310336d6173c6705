#include "gks/DisplayPasses.h"
namespace gks {
void ResetGraphicsDefaults() {}
void DrawDisplay(DeviceContext&, Workstation&, bool) {}
void PrintDisplay(DeviceContext&, Workstation&, int, int, int, int) {}
void SetWorkstation(Workstation*) {}
}
