#pragma once

#include "gks/gksSegment.h"

#include <array>

namespace gks {

constexpr int kSegmentCount = 100;

// The 100 segments, numbered 1 to 100; they are cleared, never created or
// destroyed, and always visited in ascending number.
class SegmentStore {
public:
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
    std::array<gksSegment, kSegmentCount> m_segments;
};

} // namespace gks
