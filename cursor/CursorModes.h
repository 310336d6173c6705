#pragma once

#include "cursor/CursorMode.h"

#include <vector>

namespace cursor {

// Ends the current cursor (erasing a rubber band it shows) and starts the
// cursor of `mode`: 1 cross hair, 2 box, 3 circle, 4 straight line, 5
// fixed-size box (reads two reals from `parameters`: width and height in
// world units), 6 digitised polyline; any other number switches cursor input
// off. `notify` 1 delivers every input to EKCURSOR with `value`; 0 makes a
// locator's one-shot cursor.
void SetCursorMode(int mode, const float* parameters, int value, int notify);

// Ends the locator's cursor and keeps its input as the locator result.
void StoreLocatorResult(int count, std::vector<float> xs, std::vector<float> ys, float radius);

} // namespace cursor
