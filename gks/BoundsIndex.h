#pragma once

#include "gks/PixelBox.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gks {

// Finds, among a segment's objects, those whose box meets a rectangle,
// without visiting every box: a repaint of a few changed objects in a store
// of millions must cost what it redraws, not what the store holds.
//
// A uniform grid over the view. A small object (no side longer than
// kLargest) is listed once, in the cell of its box's centre, and a search
// looks into the cells of the rectangle grown by the longest half side of
// those objects; a large one is listed apart and always looked at. Each
// object thus costs four bytes, however many cells its box crosses. The
// cells are as small as the objects are many: a search then looks at few
// more boxes than it finds, however densely the objects lie, and the cells
// cost at most a byte an object. The lists are
// made once per full pass; an object whose box a later repaint changes
// stays where it was listed while its box keeps that centre cell and reach,
// and is otherwise listed apart as well.
class BoundsIndex {
public:
    // The longest side of an object listed in a cell, in pixels: a few
    // marker glyphs, so that a search for one marker's box looks a short
    // way beyond it.
    static constexpr int kLargest = 32;
    // A cell's side is a power of two between these, in pixels.
    static constexpr int kLeastCellShift = 2;
    static constexpr int kMostCellShift = 5;
    // Beyond this many objects listed apart, a full pass (which lists them
    // afresh) is the cheaper way on.
    static constexpr std::size_t kMostMoved = 4096;

    // Lists the objects of `boxes` (the box of handle h at h - 1) that meet
    // `area`, the view's box.
    void Build(std::span<const PixelBox> boxes, const PixelBox& area);
    void Clear();

    // Appends to `handles`, in ascending order and each once, every handle
    // whose box in `boxes` meets `area`; `area` lies inside the view.
    void Find(const PixelBox& area, std::span<const PixelBox> boxes, std::vector<int>& handles) const;

    // The box of `handle` changed from `before` to `after`.
    void Moved(int handle, const PixelBox& before, const PixelBox& after);

    // Too many objects are listed apart: the next pass had better be full.
    bool Crowded() const { return m_moved.size() > kMostMoved; }

    // The bytes the lists take, for the benchmarks.
    std::size_t Bytes() const;

private:
    bool Small(const PixelBox& box) const;
    int CellOf(const PixelBox& box) const;
    bool ListedInCell(const PixelBox& box) const;
    static bool Holds(const std::vector<std::uint32_t>& sorted, int handle);

    PixelBox m_area;
    int m_cellShift = kMostCellShift;
    int m_columns = 0;
    int m_rows = 0;
    int m_reach = 0;                        // the longest half side of an object listed in a cell
    std::vector<std::uint32_t> m_cellStart; // where each cell's handles begin in m_handles
    std::vector<std::uint32_t> m_handles;
    std::vector<std::uint32_t> m_large; // ascending
    std::vector<std::uint32_t> m_moved; // ascending
};

} // namespace gks
