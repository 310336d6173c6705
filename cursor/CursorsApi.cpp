// Continuous cursor input and the one-shot locators. The workstation
// identifier is accepted and never read.
#include "api/ekapi_routines.h"
#include "cursor/CursorModes.h"
#include "cursor/CursorState.h"
#include "cursor/Locator.h"

#include <algorithm>
#include <cmath>

using cursor::State;

namespace {

// The first two points of the result, when it has them.
void CopyTwoPoints(float* x1, float* y1, float* x2, float* y2)
{
    const cursor::CursorState& s = State();
    if (s.resultX.size() < 2)
        return;
    *x1 = s.resultX[0];
    *y1 = s.resultY[0];
    *x2 = s.resultX[1];
    *y2 = s.resultY[1];
}

} // namespace

namespace api {

void ekcursormode(const int*, const int* mode, const float* parameters, const int* value)
{
    cursor::SetCursorMode(*mode, parameters, *value, 1);
}

void eklocatepoint(const int*, float* x, float* y)
{
    if (!cursor::Locate(cursor::CrossHairMode, nullptr) || State().resultX.empty())
        return;
    *x = State().resultX[0];
    *y = State().resultY[0];
}

void eklocatebox(const int*, float* x1, float* y1, float* x2, float* y2)
{
    if (cursor::Locate(cursor::BoxMode, nullptr))
        CopyTwoPoints(x1, y1, x2, y2);
}

void eklocatecircle(const int*, float* xc, float* yc, float* r)
{
    if (!cursor::Locate(cursor::CircleMode, nullptr) || State().resultX.empty())
        return;
    *xc = State().resultX[0];
    *yc = State().resultY[0];
    *r = State().resultRadius;
}

void eklocateline(const int*, float* x1, float* y1, float* x2, float* y2)
{
    if (cursor::Locate(cursor::LineMode, nullptr))
        CopyTwoPoints(x1, y1, x2, y2);
}

// The box has the size of the corners given, and its placed corners replace them.
void eklocatefixedbox(const int*, float* x1, float* y1, float* x2, float* y2)
{
    const float size[2] = { std::fabs(*x2 - *x1), std::fabs(*y2 - *y1) };
    if (cursor::Locate(cursor::FixedBoxMode, size))
        CopyTwoPoints(x1, y1, x2, y2);
}

// Keeps the first maxn points; returns how many it kept, also in n.
int ekdigitise(const int*, float* xs, float* ys, const int* maxn, int* n)
{
    int kept = 0;
    if (cursor::Locate(cursor::DigitiseMode, nullptr)) {
        kept = std::clamp(State().resultCount, 0, std::max(*maxn, 0));
        std::copy_n(State().resultX.begin(), kept, xs);
        std::copy_n(State().resultY.begin(), kept, ys);
    }
    *n = kept;
    return kept;
}

} // namespace api
