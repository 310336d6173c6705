/*
 * Keeps the 256 palette entries the passes draw with, and bumps a revision on each reset or change
 * so that a screen pass can tell the table changed. RealizeColourTable makes a platform palette
 * from the table and selects it into a context.
 */
#include "gks/ColourTable.h"

#include "gks/Transformation.h"
#include "platform/gdi/DeviceContext.h"

using platform::gdi::ColourRef;
using platform::gdi::DeviceContext;
using platform::gdi::PaletteEntry;
using platform::gdi::paletteIndexColour;
using platform::gdi::PaletteRef;
using platform::gdi::rgbColour;

namespace gks {

void ColourTable::Reset()
{
    ++m_revision;
    m_palette.count = kColourCount;
    for (int i = 0; i < kColourCount; ++i)
        m_palette.entries[i] = PaletteEntry { std::uint8_t(i), std::uint8_t(i), 0, 0 };
}

std::uint8_t ColourTable::ComponentByte(float value)
{
    // Scales 0..1 to 0..255, rounding half up. The mask keeps the low 8 bits, so 1.2 gives 306.5,
    // which truncates to 306, and 306 & 255 = 50.
    return std::uint8_t(unsigned(clampedTruncate(double(value) * 255 + 0.5)) & 0xFFu);
}

void ColourTable::Set(int index, float red, float green, float blue)
{
    // An index outside the table returns before the revision moves, so it never makes a pass
    // redraw.
    if (index < 0 || index >= kColourCount)
        return;
    ++m_revision;
    m_palette.entries[index] = PaletteEntry { ComponentByte(red), ComponentByte(green), ComponentByte(blue), 0 };
}

int ColourTable::LowestIndexOf(ColourRef colour) const
{
    for (int i = 0; i < kColourCount; ++i) {
        const PaletteEntry& e = m_palette.entries[i];
        if (rgbColour(e.red, e.green, e.blue) == colour)
            return i;
    }
    return -1;
}

PaletteRef RealizeColourTable(DeviceContext& dc, const ColourTable& table)
{
    PaletteRef previous = dc.selectPalette(DeviceContext::createPalette(table.palette()), false);
    dc.realizePalette();
    dc.setBackgroundColour(paletteIndexColour(0));
    return previous;
}

} // namespace gks
