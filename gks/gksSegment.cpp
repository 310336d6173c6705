/*
 * Keeps a segment's objects as typed records plus one small entry per handle, and draws them in
 * three ways. Draw goes through every entry; MeasureUpdated re-measures the objects changed by
 * handle and reports their old and new boxes; DrawWithin redraws only the objects whose kept box
 * meets an area. Every path starts from the unit window and viewport and replays the window and
 * viewport entries in order, so an object draws under the same mapping whichever path reaches it.
 * The pass batches markers, so each path flushes the batch before any non-marker entry, mapping
 * change or background change, and again at the end.
 */
#include "gks/gksSegment.h"

#include "binding/FatalError.h"
#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {
// The most records of one kind an entry can index.
constexpr std::size_t kIndexLimit = std::size_t(1) << 29;
} // namespace

gksSegment::gksSegment(const gks::Transformation& mapping)
    : m_mapping(mapping)
{
}

const gks::WorldPoint* gksSegment::KeepPoints(const float* xs, const float* ys, int n)
{
    // A negative n counts as zero, and the arena is then asked for no points.
    const std::size_t count = std::size_t(std::max(n, 0));
    gks::WorldPoint* points = m_points.Allocate(count);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = gks::WorldPoint { xs[i], ys[i] };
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
        binding::fatalApiError("Too many objects in one segment");
    // The record's place among its kind goes into the 29-bit index and the kind into the 3-bit
    // field. The checks above keep the index within its bits and every handle within int.
    m_entries.push_back(Entry { std::uint32_t(kind), std::uint32_t(index) });
}

const gksSegment::Entry* gksSegment::EntryAt(int handle) const
{
    // Handles are 1-based: handle 1 is the entry at position 0, and 0 or anything past the last
    // entry finds nothing.
    if (handle < 1 || handle > size())
        return nullptr;
    return &m_entries[std::size_t(handle - 1)];
}

gksObject* gksSegment::FindObject(int handle, int type) const
{
    const Entry* entry = EntryAt(handle);
    if (!entry || int(entry->kind) != type)
        return nullptr;
    // Copies are kept until Clear, which is why the returned pointer stays valid; each call for
    // the same handle adds another copy.
    m_unpacked.push_back(Unpack(*entry));
    return m_unpacked.back().get();
}

std::unique_ptr<gksObject> gksSegment::Unpack(Entry entry) const
{
    switch (entry.kind) {
    // The copy is mapped with the kernel's mapping that the segment holds, not with a pass's
    // mapping.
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
    // Clear is a change, so a screen pass cannot treat this segment as unchanged apart from its
    // updates.
    ++m_revision;
    m_mappingHandles.clear();
    m_firstLettered = 0;
    m_boxes = {};
    m_index.Clear();
    m_updated.clear();
    m_updatesOverflowed = false;
}

void gksSegment::BeginFullPass()
{
    m_updated.clear();
    m_updatesOverflowed = false;
    m_boxes.resize(m_entries.size());
    // Drops any capacity beyond one box per object, which BoxBytes counts.
    m_boxes.shrink_to_fit();
}

void gksSegment::Draw(gks::DrawingPass& pass)
{
    // Only a pass drawn whole builds the index here. A banded pass still keeps boxes, into room
    // that BeginFullPass made, and leaves indexing to IndexBoxes.
    const bool indexes = pass.keepBoxes && !pass.band;
    if (indexes)
        BeginFullPass();
    if (m_entries.empty()) {
        // An empty segment still clears its index, so a later search finds no stale boxes.
        if (indexes)
            m_index.Clear();
        return;
    }
    BeginMapping(pass);
    std::size_t handle = 0;
    for (const Entry entry : m_entries) {
        // Gathered markers go down before whatever comes next covers them.
        if (entry.kind != gks::kMarker)
            pass.markers.Flush(pass.dc);
        const gks::PixelBox box = DrawEntry(entry, pass);
        if (pass.keepBoxes)
            m_boxes[handle] = box;
        ++handle;
    }
    pass.markers.Flush(pass.dc);
    if (indexes)
        m_index.Build(m_boxes, pass.view);
}

void gksSegment::BeginMapping(gks::DrawingPass& pass)
{
    // Every path starts from the unit square as window and viewport, so replaying the mapping
    // entries gives the same mapping a full pass reaches.
    pass.window = gks::kUnitSquare;
    pass.viewport = gks::kUnitSquare;
    pass.mapping.ApplyMapping(pass.dc, pass.viewport, pass.window, clipping);
}

bool gksSegment::ApplyMappingsBefore(int handle, std::size_t& next, gks::DrawingPass& pass)
{
    bool applied = false;
    // Callers ask for handles in ascending order, so `next` only moves forward and each mapping
    // entry is applied at most once. For example, with mapping entries at 2 and 7 and handles 5
    // then 9, handle 5 applies 2 and handle 9 applies 7.
    for (; next < m_mappingHandles.size() && m_mappingHandles[next] < handle; ++next) {
        // Gathered markers go down under the old mapping before the first change.
        if (!applied)
            pass.markers.Flush(pass.dc);
        DrawEntry(m_entries[std::size_t(m_mappingHandles[next] - 1)], pass);
        applied = true;
    }
    return applied;
}

void gksSegment::MeasureUpdated(gks::DrawingPass& pass, std::vector<gks::PixelBox>& changed)
{
    if (m_updated.empty())
        return;
    // Sorting and dropping repeats measures each object once, in recording order, as
    // ApplyMappingsBefore needs; updates 9, 3, 9 measure 3 then 9.
    std::sort(m_updated.begin(), m_updated.end());
    m_updated.erase(std::unique(m_updated.begin(), m_updated.end()), m_updated.end());
    BeginMapping(pass);
    std::size_t next = 0;
    for (const int handle : m_updated) {
        ApplyMappingsBefore(handle, next, pass);
        gks::PixelBox& box = m_boxes[std::size_t(handle - 1)];
        const gks::PixelBox now = MeasureEntry(m_entries[std::size_t(handle - 1)], pass);
        // Both boxes are reported: the old area must be repainted to clear where the object was,
        // and the new one to show it.
        changed.push_back(box);
        changed.push_back(now);
        m_index.Moved(handle, box, now);
        box = now;
    }
    m_updated.clear();
}

void gksSegment::DrawWithin(gks::DrawingPass& pass, const gks::PixelBox& area, bool lettersBefore)
{
    m_found.clear();
    m_index.Find(area, m_boxes, m_found);
    if (m_found.empty())
        return;
    FetchFound();
    BeginMapping(pass);
    std::size_t next = 0;
    // This is unset until the first object, so the background mode is set before the first draw.
    std::optional<bool> letters;
    for (std::size_t i = 0; i < m_found.size(); ++i) {
        const int handle = m_found[i];
        ApplyMappingsBefore(handle, next, pass);
        const Entry entry = m_foundEntries[i];
        if (entry.kind != gks::kMarker)
            pass.markers.Flush(pass.dc);
        // Letters come before an object when an earlier segment held some, or when this segment's
        // first text or marker precedes it. The first lettered object itself is not counted, since
        // it selects its own font as it draws.
        const bool lettersBeforeThis = lettersBefore || (m_firstLettered != 0 && handle > m_firstLettered);
        if (letters != lettersBeforeThis) {
            // Gathered markers keep the background mode they were batched under.
            pass.markers.Flush(pass.dc);
            pass.cache.UseBackgroundAfterLetters(pass.dc, lettersBeforeThis);
            letters = lettersBeforeThis;
        }
        DrawEntry(entry, pass);
    }
    pass.markers.Flush(pass.dc);
}

// What a search finds lies scattered over a store of up to millions of
// objects, each entry and record a cache miss of its own. Read in loops
// whose loads wait on nothing, the misses overlap; met one by one as each
// object draws, they come one after another. (Prefetch instructions for the
// records in place of their loads, measured at ten million objects, gained
// less.)
void gksSegment::FetchFound()
{
    m_foundEntries.clear();
    for (const int handle : m_found)
        m_foundEntries.push_back(m_entries[std::size_t(handle - 1)]);
    // OR-ing one byte of each record into m_touched gives every load a use, so none of the reads
    // is dropped.
    unsigned char touched = 0;
    for (const Entry entry : m_foundEntries)
        touched |= *static_cast<const unsigned char*>(RecordOf(entry));
    m_touched = touched;
}

const void* gksSegment::RecordOf(Entry entry) const
{
    switch (entry.kind) {
    case gks::kLine: return &records<gksLine::Record>()[entry.index];
    case gks::kPolygon: return &records<gksPolygon::Record>()[entry.index];
    case gks::kText: return &records<gksText::Record>()[entry.index];
    case gks::kMarker: return &records<gksMarker::Record>()[entry.index];
    case gks::kViewport: return &records<gksViewport::Record>()[entry.index];
    case gks::kWindow: return &records<gksWindow::Record>()[entry.index];
    default: return nullptr;
    }
}

gks::PixelBox gksSegment::DrawEntry(Entry entry, gks::DrawingPass& pass)
{
    switch (entry.kind) {
    case gks::kLine: return records<gksLine::Record>()[entry.index].Draw(pass);
    case gks::kPolygon: return records<gksPolygon::Record>()[entry.index].Draw(pass);
    case gks::kText: return records<gksText::Record>()[entry.index].Draw(pass);
    case gks::kMarker: return records<gksMarker::Record>()[entry.index].Draw(pass);
    case gks::kViewport:
        // A viewport or window entry replaces that part of the mapping for every entry after it
        // and draws nothing, so its box is empty.
        records<gksViewport::Record>()[entry.index].CopyTo(pass.viewport);
        pass.mapping.ApplyMapping(pass.dc, pass.viewport, pass.window, clipping);
        return gks::PixelBox {};
    case gks::kWindow:
        records<gksWindow::Record>()[entry.index].CopyTo(pass.window);
        pass.mapping.ApplyMapping(pass.dc, pass.viewport, pass.window, clipping);
        return gks::PixelBox {};
    default: return gks::PixelBox {};
    }
}

gks::PixelBox gksSegment::MeasureEntry(Entry entry, gks::DrawingPass& pass)
{
    // Window and viewport entries are not measured; they answer an empty box and change no mapping
    // here.
    switch (entry.kind) {
    case gks::kLine: return records<gksLine::Record>()[entry.index].Measure(pass);
    case gks::kPolygon: return records<gksPolygon::Record>()[entry.index].Measure(pass);
    case gks::kText: return records<gksText::Record>()[entry.index].Measure(pass);
    case gks::kMarker: return records<gksMarker::Record>()[entry.index].Measure(pass);
    default: return gks::PixelBox {};
    }
}
