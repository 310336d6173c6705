#pragma once

#include "gks/Arena.h"
#include "gks/WorldPoint.h"
#include "gks/Limits.h"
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
}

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

    // The record at `handle` if it is of kind Record, else null: what the
    // update routines change.
    template <typename Record>
    Record* FindRecord(int handle);

    // An unpacked copy of the object at `handle` if it is of kind `type`,
    // else null. Each call makes a fresh copy, which shows the object as it
    // is now and stays valid until the segment is cleared. For inspection;
    // changing the copy changes nothing recorded.
    gksObject* FindObject(int handle, int type) const;

    // Forgets every object; handles start again at 1.
    void Clear();
    void SetClipping(int flag) { clipping = flag; }
    // Draws every object from the unit window and viewport; window and
    // viewport objects change the mapping for the objects after them.
    void Draw(gks::DrawingPass& pass);

    int size() const { return int(m_entries.size()); }

    // Working copies while the segment is drawn.
    gks::Limits window = gks::kUnitSquare;
    gks::Limits viewport = gks::kUnitSquare;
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
    void DrawEntry(Entry entry, gks::DrawingPass& pass);
    std::unique_ptr<gksObject> Unpack(Entry entry) const;

    const gks::Transformation& m_mapping;
    std::deque<Entry> m_entries;
    std::tuple<std::deque<gksLine::Record>, std::deque<gksMarker::Record>, std::deque<gksPolygon::Record>,
               std::deque<gksText::Record>, std::deque<gksWindow::Record>, std::deque<gksViewport::Record>>
        m_records;
    gks::Arena<gks::WorldPoint> m_points;
    gks::Arena<char> m_characters;
    mutable std::vector<std::unique_ptr<gksObject>> m_unpacked;
};

template <typename Record>
int gksSegment::Add(const Record& record)
{
    std::deque<Record>& list = records<Record>();
    AddEntry(Record::kType, list.size());
    list.push_back(record);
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
