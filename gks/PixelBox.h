#pragma once

#include "platform/gdi/GdiObjects.h"

#include <algorithm>
#include <cstdint>

namespace gks {

// The device rectangle a drawing pass touched for one object, in the
// context's pixels (whole blocks at a device pixel ratio above 1), right and
// bottom outside. Sixteen bits a side: a store of millions of objects keeps
// one for each, and no view is 32767 pixels wide; an edge beyond that range
// is held at its end, which only ever makes the box reach further.
struct PixelBox {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool meets(const PixelBox& other) const
    {
        return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom
            && other.top < bottom;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;

    static std::int16_t edge(long long v) { return std::int16_t(std::clamp<long long>(v, INT16_MIN, INT16_MAX)); }

    // The box of the pixels from (left, top) to (right, bottom) inclusive,
    // grown by `margin` on every side.
    static PixelBox around(long long left, long long top, long long right, long long bottom, int margin)
    {
        return PixelBox { edge(left - margin), edge(top - margin), edge(right + 1 + margin),
                          edge(bottom + 1 + margin) };
    }
    static PixelBox of(const platform::gdi::DeviceRect& rect)
    {
        return PixelBox { edge(rect.left), edge(rect.top), edge(rect.right), edge(rect.bottom) };
    }
    platform::gdi::DeviceRect rect() const { return platform::gdi::DeviceRect { left, top, right, bottom }; }

    // The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& other) const
    {
        if (empty())
            return other;
        if (other.empty())
            return *this;
        return PixelBox { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                          std::max(bottom, other.bottom) };
    }
    PixelBox intersected(const PixelBox& other) const
    {
        return PixelBox { std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom) };
    }
    PixelBox shifted(int dx, int dy) const
    {
        return PixelBox { edge(left + dx), edge(top + dy), edge(right + dx), edge(bottom + dy) };
    }
};

} // namespace gks
