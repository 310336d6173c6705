#pragma once

#include <cstdint>
#include <vector>

namespace platform::gdi {

// One bit for each pixel of a device: which pixels a figure drawn in invert
// mode already covers, so that each of them is inverted exactly once however
// often the figure's strokes cross. Pixels outside the mask never count as
// covered and cannot be added.
class PixelMask {
public:
    PixelMask() = default;
    PixelMask(int width, int height) { reset(width, height); }

    // Empties the mask and gives it a new size.
    void reset(int width, int height)
    {
        m_width = width > 0 ? width : 0;
        m_height = height > 0 ? height : 0;
        m_bits.assign((std::size_t(m_width) * std::size_t(m_height) + 63) / 64, 0);
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    bool covers(int x, int y) const
    {
        if (!contains(x, y))
            return false;
        const std::size_t i = index(x, y);
        return (m_bits[i / 64] >> (i % 64)) & 1u;
    }

    // Adds the pixel; true when it was not covered before.
    bool add(int x, int y)
    {
        if (!contains(x, y))
            return false;
        const std::size_t i = index(x, y);
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if (m_bits[i / 64] & bit)
            return false;
        m_bits[i / 64] |= bit;
        return true;
    }

    void remove(int x, int y)
    {
        if (!contains(x, y))
            return;
        const std::size_t i = index(x, y);
        m_bits[i / 64] &= ~(std::uint64_t(1) << (i % 64));
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint64_t> m_bits;
};

} // namespace platform::gdi
