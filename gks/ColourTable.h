#pragma once

#include "platform/gdi/GdiObjects.h"

#include <cstdint>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

constexpr int kColourCount = 256;

// The 256-entry colour table from which every drawing pass makes the
// platform palette; entry 0 is the background of the screen pass.
class ColourTable {
public:
    ColourTable() { Reset(); }

    // Entry i becomes (i, i, 0).
    void Reset();
    // Components are meant as 0..1 but are not clamped: the entry keeps the
    // low 8 bits of the scaled value (1.2 gives 50). Other indices are ignored.
    void Set(int index, float red, float green, float blue);
    static std::uint8_t ComponentByte(float value);

    const platform::gdi::Palette& palette() const { return m_palette; }
    // The lowest index whose colour is `colour` (an explicit colour), or -1.
    int LowestIndexOf(platform::gdi::ColourRef colour) const;
    // Counts the changes: every pixel drawn may differ after one.
    std::uint64_t revision() const { return m_revision; }

private:
    platform::gdi::Palette m_palette;
    std::uint64_t m_revision = 0;
};

// The entry a figure of colour `index` is drawn with: an index outside the
// table draws in entry 1, the foreground, as a careful plotting library
// substitutes its foreground for a colour it lacks. (The platform would show
// entry 0, the background: the figure would vanish and could erase others.)
constexpr int DrawnColourIndex(int index)
{
    return index >= 0 && index < kColourCount ? index : 1;
}

// Selects a palette made from the table into dc and makes palette entry 0
// the background colour; returns the palette dc had before.
platform::gdi::PaletteRef RealizeColourTable(platform::gdi::DeviceContext& dc, const ColourTable& table);

} // namespace gks
