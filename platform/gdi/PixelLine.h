#pragma once

#include "platform/gdi/GdiObjects.h"

#include <QRect>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform::gdi {

namespace pixel_line_detail {

// Bresenham's line as steps along its major axis: at step k (0 to `major`)
// the minor axis has moved floor((2 * minor * k + major) / (2 * major)),
// which rises with k. 128 bits: the ends may be any two ints.
inline long long minorAt(long long k, long long major, long long minor)
{
    if (major == 0)
        return 0;
    return (long long)((__int128(2) * minor * k + major) / (__int128(2) * major));
}

// The first step in [first, last] whose minor position is at least `wanted`;
// last + 1 when there is none.
inline long long firstStepReaching(long long wanted, long long first, long long last, long long major, long long minor)
{
    while (first <= last) {
        const long long middle = first + (last - first) / 2;
        if (minorAt(middle, major, minor) >= wanted)
            last = middle - 1;
        else
            first = middle + 1;
    }
    return first;
}

// The steps [first, last] of a line that start at `start` and move along one
// axis by `sign` a step, whose positions lie in [low, high].
inline void stepsWithin(long long start, int sign, long long low, long long high, long long& first, long long& last)
{
    if (sign > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        first = std::max(first, start - high);
        last = std::min(last, start - low);
    }
}

} // namespace pixel_line_detail

// Visits the pixels of the one-pixel line from `from` to `to`, both ends
// included, that lie in `area`, in order from `from` (Bresenham's integer
// stepping). The same two ends always give the same pixels, whichever figure
// the line belongs to, and clipping takes none away nor adds any: the line
// is stepped only where it crosses the area, so a line that reaches far
// beyond it costs no more than the pixels it can touch.
template <typename Visit>
void forEachLinePixel(DevicePoint from, DevicePoint to, const QRect& area, Visit&& visit)
{
    using namespace pixel_line_detail;
    if (area.isEmpty())
        return;
    const long long dx = std::llabs((long long)to.x - from.x);
    const long long dy = -std::llabs((long long)to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // Every step moves along the major axis by one; the minor axis follows.
    const bool xMajor = dx >= -dy;
    const long long major = xMajor ? dx : -dy, minor = xMajor ? -dy : dx;
    const int majorStep = xMajor ? stepX : stepY, minorStep = xMajor ? stepY : stepX;
    const long long majorStart = xMajor ? from.x : from.y, minorStart = xMajor ? from.y : from.x;
    const long long majorLow = xMajor ? area.left() : area.top(), majorHigh = xMajor ? area.right() : area.bottom();
    const long long minorLow = xMajor ? area.top() : area.left(), minorHigh = xMajor ? area.bottom() : area.right();

    long long first = 0, last = major;
    stepsWithin(majorStart, majorStep, majorLow, majorHigh, first, last);
    // The minor position, counted from the start in the direction of travel,
    // must lie in the area too; it rises with the step.
    long long reachLow = LLONG_MIN, reachHigh = LLONG_MAX;
    stepsWithin(minorStart, minorStep, minorLow, minorHigh, reachLow, reachHigh);
    if (first > last)
        return;
    first = firstStepReaching(reachLow, first, last, major, minor);
    last = firstStepReaching(reachHigh + 1, first, last, major, minor) - 1;
    if (first > last)
        return;

    // The stepping state at step `first`, as the whole line would have it.
    const long long minorFirst = minorAt(first, major, minor);
    const long long xSteps = xMajor ? first : minorFirst, ySteps = xMajor ? minorFirst : first;
    long long error = (long long)(__int128(dx) * (ySteps + 1) + __int128(dy) * (xSteps + 1));
    int x = int(from.x + stepX * xSteps), y = int(from.y + stepY * ySteps);
    for (long long step = first;; ++step) {
        visit(x, y);
        if (step == last)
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

} // namespace platform::gdi
