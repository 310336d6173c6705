/*
 * Holds the face names of the ten text fonts and of the marker font, cut to 49 characters, and
 * bumps a revision on every change.
 */
#include "gks/FontTable.h"

namespace gks {

namespace {

std::string cut(std::string_view name)
{
    return std::string(name.substr(0, FontTable::kMaxFaceName));
}

} // namespace

void FontTable::Reset()
{
    ++m_revision;
    m_text.fill("System");
    m_marker = "Wingdings";
}

void FontTable::Define(int id, std::string_view faceName)
{
    ++m_revision;
    // at throws std::out_of_range for an id outside 1..10, after the revision has already moved.
    m_text.at(std::size_t(id - 1)) = cut(faceName);
}

void FontTable::SetMarkerFont(std::string_view faceName)
{
    ++m_revision;
    m_marker = cut(faceName);
}

const std::string& FontTable::FaceName(int selector) const
{
    return selector == kMarkerFont ? m_marker : m_text.at(std::size_t(selector - 1));
}

} // namespace gks
