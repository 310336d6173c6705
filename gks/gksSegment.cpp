#include "gks/gksSegment.h"

#include "gks/DrawingPass.h"
#include "gks/Transformation.h"
#include "platform/FatalError.h"

#include <algorithm>
#include <climits>

namespace {
// The most records of one kind an entry can index.
constexpr std::size_t kIndexLimit = std::size_t(1) << 29;
}

gksSegment::gksSegment(const gks::Transformation& mapping)
    : m_mapping(mapping)
{
}

const gks::WorldPoint* gksSegment::KeepPoints(const float* xs, const float* ys, int n)
{
    const std::size_t count = std::size_t(std::max(n, 0));
    gks::WorldPoint* points = m_points.Allocate(count);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = gks::WorldPoint{xs[i], ys[i]};
    return points;
}

const char* gksSegment::KeepText(std::string_view text)
{
    char* characters = m_characters.Allocate(text.size());
    std::copy(text.begin(), text.end(), characters);
    return characters;
}

void gksSegment::AddEntry(int kind, std::size_t index)
{
    // Beyond either limit a segment would hold some ten gigabytes.
    if (index >= kIndexLimit || m_entries.size() >= std::size_t(INT_MAX))
        platform::fatalApiError("Too many objects in one segment");
    m_entries.push_back(Entry{std::uint32_t(kind), std::uint32_t(index)});
}

const gksSegment::Entry* gksSegment::EntryAt(int handle) const
{
    if (handle < 1 || handle > size())
        return nullptr;
    return &m_entries[std::size_t(handle - 1)];
}

gksObject* gksSegment::FindObject(int handle, int type) const
{
    const Entry* entry = EntryAt(handle);
    if (!entry || int(entry->kind) != type)
        return nullptr;
    m_unpacked.push_back(Unpack(*entry));
    return m_unpacked.back().get();
}

std::unique_ptr<gksObject> gksSegment::Unpack(Entry entry) const
{
    switch (entry.kind) {
    case gks::kLine: return std::make_unique<gksLine>(records<gksLine::Record>()[entry.index], m_mapping);
    case gks::kPolygon: return std::make_unique<gksPolygon>(records<gksPolygon::Record>()[entry.index], m_mapping);
    case gks::kText: return std::make_unique<gksText>(records<gksText::Record>()[entry.index], m_mapping);
    case gks::kMarker: return std::make_unique<gksMarker>(records<gksMarker::Record>()[entry.index], m_mapping);
    case gks::kViewport: return std::make_unique<gksViewport>(records<gksViewport::Record>()[entry.index]);
    case gks::kWindow: return std::make_unique<gksWindow>(records<gksWindow::Record>()[entry.index]);
    default: return nullptr;
    }
}

void gksSegment::Clear()
{
    m_entries.clear();
    std::apply([](auto&... list) { (list.clear(), ...); }, m_records);
    m_points.Clear();
    m_characters.Clear();
    m_unpacked.clear();
}

void gksSegment::Draw(gks::DrawingPass& pass)
{
    if (m_entries.empty())
        return;
    window = gks::kUnitSquare;
    viewport = gks::kUnitSquare;
    pass.mapping.ApplyMapping(pass.dc, viewport, window, clipping);
    for (const Entry entry : m_entries) {
        // Gathered markers go down before whatever comes next covers them.
        if (entry.kind != gks::kMarker)
            pass.markers.Flush(pass.dc);
        DrawEntry(entry, pass);
    }
    pass.markers.Flush(pass.dc);
}

void gksSegment::DrawEntry(Entry entry, gks::DrawingPass& pass)
{
    switch (entry.kind) {
    case gks::kLine:
        records<gksLine::Record>()[entry.index].Draw(pass);
        break;
    case gks::kPolygon:
        records<gksPolygon::Record>()[entry.index].Draw(pass);
        break;
    case gks::kText:
        records<gksText::Record>()[entry.index].Draw(pass);
        break;
    case gks::kMarker:
        records<gksMarker::Record>()[entry.index].Draw(pass);
        break;
    case gks::kViewport:
        records<gksViewport::Record>()[entry.index].CopyTo(viewport);
        pass.mapping.ApplyMapping(pass.dc, viewport, window, clipping);
        break;
    case gks::kWindow:
        records<gksWindow::Record>()[entry.index].CopyTo(window);
        pass.mapping.ApplyMapping(pass.dc, viewport, window, clipping);
        break;
    default:
        break;
    }
}
