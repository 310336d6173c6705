#pragma once

#include "platform/GdiObjects.h"

#include <cstdlib>

// Visits every pixel of the one-pixel line from `from` to `to`, both ends
// included, in order from `from` (Bresenham's integer stepping). The same two
// ends always give the same pixels, whichever figure the line belongs to.
template <typename Visit>
void forEachLinePixel(DevicePoint from, DevicePoint to, Visit&& visit)
{
    const long long dx = std::llabs((long long)to.x - from.x);
    const long long dy = -std::llabs((long long)to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    long long error = dx + dy;
    int x = from.x, y = from.y;
    for (;;) {
        visit(x, y);
        if (x == to.x && y == to.y)
            return;
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
