#pragma once

#include "gks/gksSegment.h"

#include <array>
#include <utility>

namespace gks {

constexpr int kSegmentCount = 100;

// The 100 segments, numbered 1 to 100; they are cleared, never created or
// destroyed, and always visited in ascending number.
class SegmentStore {
public:
    explicit SegmentStore(const Transformation& mapping)
        : m_segments(makeSegments(mapping, std::make_index_sequence<kSegmentCount>()))
    {
    }

    static bool IsSegmentNumber(int number) { return number >= 1 && number <= kSegmentCount; }

    gksSegment& operator[](int number) { return m_segments.at(std::size_t(number - 1)); }
    const gksSegment& operator[](int number) const { return m_segments.at(std::size_t(number - 1)); }

    void ClearAllSegments()
    {
        for (gksSegment& segment : m_segments)
            segment.Clear();
    }

    auto begin() { return m_segments.begin(); }
    auto end() { return m_segments.end(); }

private:
    using Segments = std::array<gksSegment, kSegmentCount>;

    // Every segment made in place, each with the kernel's mapping.
    template <std::size_t... Number>
    static Segments makeSegments(const Transformation& mapping, std::index_sequence<Number...>)
    {
        return Segments { ((void)Number, gksSegment(mapping))... };
    }

    Segments m_segments;
};

} // namespace gks
