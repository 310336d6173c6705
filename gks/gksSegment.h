#pragma once

#include "gks/Arena.h"
#include "gks/BoundsIndex.h"
#include "gks/Limits.h"
#include "gks/PixelBox.h"
#include "gks/WorldPoint.h"
#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksPolygon.h"
#include "gks/gksText.h"
#include "gks/gksViewport.h"
#include "gks/gksWindow.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace gks {
struct DrawingPass;
class Transformation;
} // namespace gks

// An ordered list of graphics objects, drawn in recording order. An object's
// handle is its 1-based position.
//
// Plotting code records objects by the million, one point at a time, so a
// segment keeps them compact: each kind's fixed-size records in blocks of
// their own (a deque, so that growing never moves or copies a record), the
// world points of all its objects in one arena and its texts' characters in
// another, and for each handle four bytes that say which record it names.
// Recording allocates nothing per object, and no object keeps device
// points: the pass makes them as it draws.
class gksSegment {
public:
    // FindObject maps the points of what it hands out with `mapping`, the
    // kernel's.
    explicit gksSegment(const gks::Transformation& mapping);
    gksSegment(const gksSegment&) = delete;
    gksSegment& operator=(const gksSegment&) = delete;

    // Copies world points into the segment, for the record about to be added.
    const gks::WorldPoint* KeepPoints(const float* xs, const float* ys, int n);
    const char* KeepText(std::string_view text);

    // Appends the object whose record this is; returns its handle.
    template <typename Record>
    int Add(const Record& record);

    // The record at `handle` if it is of kind Record, else null.
    template <typename Record>
    Record* FindRecord(int handle);
    // The same, for an update by handle: the object's box is redrawn at the
    // next screen pass.
    template <typename Record>
    Record* UpdateRecord(int handle);

    // An unpacked copy of the object at `handle` if it is of kind `type`,
    // else null. Each call makes a fresh copy, which shows the object as it
    // is now and stays valid until the segment is cleared. For inspection;
    // changing the copy changes nothing recorded.
    gksObject* FindObject(int handle, int type) const;

    // Forgets every object; handles start again at 1.
    void Clear();
    void SetClipping(int flag)
    {
        clipping = flag;
        ++m_revision;
    }
    // Draws every object from the unit window and viewport; window and
    // viewport objects change the mapping for the objects after them. A
    // screen pass keeps each object's box and indexes them.
    void Draw(gks::DrawingPass& pass);
    // After a full screen pass drawn in bands, whose segments drew without
    // indexing: indexes the boxes kept.
    void IndexBoxes(const gks::PixelBox& view) { m_index.Build(m_boxes, view); }
    // Before a full screen pass drawn in bands: forgets the updates (a full
    // pass draws everything) and makes room for a box per object.
    void BeginFullPass();

    // The repaint of changes only, in two steps. First the box of every
    // object updated by handle since the last screen pass is measured
    // afresh; its old and new boxes go to `changed`.
    void MeasureUpdated(gks::DrawingPass& pass, std::vector<gks::PixelBox>& changed);
    // Then, for each changed area, every object whose box meets `area` is
    // drawn in recording order, under the mapping and clip in force at its
    // place in the segment.
    // `lettersBefore`: a segment drawn before this one holds a text or a
    // marker.
    void DrawWithin(gks::DrawingPass& pass, const gks::PixelBox& area, bool lettersBefore);
    // Whether the segment holds a text or a marker, whose font selection
    // makes the background mode transparent for all drawn after it.
    bool HasLetters() const { return m_firstLettered != 0; }

    // Counts every change but updates by handle: a screen pass that finds
    // it as the last one left it needs to redraw only the updated objects.
    std::uint64_t revision() const { return m_revision; }
    // Too many updates to redraw one by one: the next pass is better full.
    bool Crowded() const { return m_updatesOverflowed || m_index.Crowded(); }
    bool HasUpdates() const { return !m_updated.empty(); }
    // How many objects the last DrawWithin drew, for the benchmarks.
    std::size_t DrawnWithin() const { return m_found.size(); }

    int size() const { return int(m_entries.size()); }
    // The boxes and the index of them, for the benchmarks' count of bytes.
    std::size_t BoxBytes() const { return m_boxes.capacity() * sizeof(gks::PixelBox) + m_index.Bytes(); }

    int clipping = 0;

private:
    // Which record a handle names: its kind, and its place among the records
    // of that kind.
    struct Entry {
        std::uint32_t kind : 3;
        std::uint32_t index : 29;
    };

    template <typename Record>
    std::deque<Record>& records()
    {
        return std::get<std::deque<Record>>(m_records);
    }
    template <typename Record>
    const std::deque<Record>& records() const
    {
        return std::get<std::deque<Record>>(m_records);
    }

    // Ends the program when the entry cannot be numbered or indexed.
    void AddEntry(int kind, std::size_t index);
    const Entry* EntryAt(int handle) const;
    gks::PixelBox DrawEntry(Entry entry, gks::DrawingPass& pass);
    gks::PixelBox MeasureEntry(Entry entry, gks::DrawingPass& pass);
    // Brings the entries and records of the objects found into the cache.
    void FetchFound();
    const void* RecordOf(Entry entry) const;
    // Takes the mapping the segment starts with; then ApplyMappingsBefore
    // applies, in order, each window and viewport recorded before
    // `handle` not yet applied (`next` counts them), as a full pass would.
    void BeginMapping(gks::DrawingPass& pass);
    bool ApplyMappingsBefore(int handle, std::size_t& next, gks::DrawingPass& pass);
    std::unique_ptr<gksObject> Unpack(Entry entry) const;

    const gks::Transformation& m_mapping;
    std::deque<Entry> m_entries;
    std::tuple<std::deque<gksLine::Record>, std::deque<gksMarker::Record>, std::deque<gksPolygon::Record>,
               std::deque<gksText::Record>, std::deque<gksWindow::Record>, std::deque<gksViewport::Record>>
        m_records;
    gks::Arena<gks::WorldPoint> m_points;
    gks::Arena<char> m_characters;
    mutable std::vector<std::unique_ptr<gksObject>> m_unpacked;

    std::uint64_t m_revision = 0;
    // The handle of the first text or marker; 0 while there is none.
    int m_firstLettered = 0;
    // Handles of the window and viewport records, ascending.
    std::vector<int> m_mappingHandles;
    // The box of each object as the last screen pass drew it, by handle.
    std::vector<gks::PixelBox> m_boxes;
    gks::BoundsIndex m_index;
    // Handles updated since the last screen pass, as many as are worth
    // redrawing one by one.
    std::vector<int> m_updated;
    bool m_updatesOverflowed = false;
    // Room for the handles a search finds.
    std::vector<int> m_found;
    // Their entries, and a byte of their records, read ahead of drawing.
    std::vector<Entry> m_foundEntries;
    unsigned char m_touched = 0;
};

template <typename Record>
int gksSegment::Add(const Record& record)
{
    std::deque<Record>& list = records<Record>();
    AddEntry(Record::kType, list.size());
    list.push_back(record);
    ++m_revision;
    if constexpr (Record::kType == gks::kWindow || Record::kType == gks::kViewport)
        m_mappingHandles.push_back(size());
    if constexpr (Record::kType == gks::kText || Record::kType == gks::kMarker)
        if (m_firstLettered == 0)
            m_firstLettered = size();
    return size();
}

template <typename Record>
Record* gksSegment::FindRecord(int handle)
{
    const Entry* entry = EntryAt(handle);
    if (!entry || entry->kind != Record::kType)
        return nullptr;
    return &records<Record>()[entry->index];
}

template <typename Record>
Record* gksSegment::UpdateRecord(int handle)
{
    Record* record = FindRecord<Record>(handle);
    if (!record)
        return nullptr;
    // Beyond this many, redrawing each object's box costs more than a full
    // pass; the full pass then forgets them.
    constexpr std::size_t kMostUpdates = 4096;
    if (m_updated.size() < kMostUpdates)
        m_updated.push_back(handle);
    else
        m_updatesOverflowed = true;
    return record;
}
