#pragma once

namespace gks {

// A window (world units) or viewport (normalised units): left, right, bottom,
// top edges. Nothing requires x0 < x1 or y0 < y1: a reversed pair mirrors.
struct Limits {
    float x0 = 0.0f;
    float x1 = 1.0f;
    float y0 = 0.0f;
    float y1 = 1.0f;
    friend bool operator==(const Limits&, const Limits&) = default;
};

constexpr float kAspect = 0.75f;

// The unit square every segment starts from when it is drawn.
constexpr Limits kUnitSquare { 0.0f, 1.0f, 0.0f, 1.0f };
// Window and viewport at program start: the whole normalised space.
constexpr Limits kNormalisedSpace { 0.0f, 1.0f, 0.0f, kAspect };

} // namespace gks
