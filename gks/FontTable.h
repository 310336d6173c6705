#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gks {

// Selector of the marker font among the font numbers 1..10.
constexpr int kMarkerFont = 0;
constexpr int kSymbolTextFont = 10;
constexpr int kFontCount = 10;

// Face names of the ten text fonts and of the marker font.
class FontTable {
public:
    // Longer names keep their first 49 characters.
    static constexpr std::size_t kMaxFaceName = 49;

    FontTable() { Reset(); }
    void Reset();
    // id must be 1..10.
    void Define(int id, std::string_view faceName);
    void SetMarkerFont(std::string_view faceName);

    const std::string& FaceName(int selector) const;
    // Font 10 and the marker font use the symbol character set.
    static bool IsSymbolFont(int selector) { return selector == kMarkerFont || selector == kSymbolTextFont; }

    // Counts the changes: a text or marker of a changed face is drawn anew.
    std::uint64_t revision() const { return m_revision; }

private:
    std::uint64_t m_revision = 0;
    std::array<std::string, kFontCount> m_text;
    std::string m_marker;
};

} // namespace gks
