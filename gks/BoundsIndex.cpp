/*
 * Files each small box of a segment, once per full pass, under the grid cell of its centre, and
 * answers rectangle searches from that grid. Build counts boxes per cell and then fills one flat
 * handle array through running sums. Large boxes, and boxes Moved reports as leaving their cell,
 * go into two sorted side lists that every Find scans in full. Find widens the rectangle by
 * m_reach so that a small box centred just outside it is still seen. It then tests each candidate
 * against its real box and drops duplicates. A handle is its box's index plus one.
 */
#include "gks/BoundsIndex.h"

#include <algorithm>

namespace gks {

namespace {

int halfSide(const PixelBox& box)
{
    // Half the longer side, rounded up; for example, a box 7 wide and 3 high gives (7 + 1) / 2 =
    // 4.
    return (std::max(box.right - box.left, box.bottom - box.top) + 1) / 2;
}

} // namespace

bool BoundsIndex::Small(const PixelBox& box) const
{
    return box.right - box.left <= kLargest && box.bottom - box.top <= kLargest;
}

int BoundsIndex::CellOf(const PixelBox& box) const
{
    const int x = (box.left + box.right) / 2 - m_area.left;
    const int y = (box.top + box.bottom) / 2 - m_area.top;
    // Clamping puts a centre beyond the grid into the nearest edge cell. For example, with shift 3
    // and the area's left at 0, a centre x of 20 lands in column 2.
    const int column = std::clamp(x >> m_cellShift, 0, m_columns - 1);
    const int row = std::clamp(y >> m_cellShift, 0, m_rows - 1);
    return row * m_columns + column;
}

// Where Build would list the box: in a cell, if small and in the view.
bool BoundsIndex::ListedInCell(const PixelBox& box) const
{
    return Small(box) && box.meets(m_area);
}

bool BoundsIndex::Holds(const std::vector<std::uint32_t>& sorted, int handle)
{
    return std::binary_search(sorted.begin(), sorted.end(), std::uint32_t(handle));
}

void BoundsIndex::Clear()
{
    *this = BoundsIndex {};
}

void BoundsIndex::Build(std::span<const PixelBox> boxes, const PixelBox& area)
{
    m_area = area;
    const auto cellsAcross = [](int pixels, int shift) { return std::max(1, (pixels + (1 << shift) - 1) >> shift); };
    const int width = area.right - area.left, height = area.bottom - area.top;
    // At most a cell for every four objects.
    m_cellShift = kLeastCellShift;
    // Doubles the cell side until there is at most one cell per four boxes, or the side reaches
    // its largest. Example, a 100 by 100 view with 1000 boxes: shift 2 gives 25 * 25 = 625 cells,
    // more than 250. Shift 3 gives 13 * 13 = 169, so it stops there.
    while (m_cellShift < kMostCellShift
           && std::size_t(cellsAcross(width, m_cellShift)) * std::size_t(cellsAcross(height, m_cellShift))
               > boxes.size() / 4)
        ++m_cellShift;
    m_columns = cellsAcross(width, m_cellShift);
    m_rows = cellsAcross(height, m_cellShift);
    m_reach = 0;
    m_large.clear();
    m_moved.clear();
    // One entry more than there are cells. After the running sum, cell c's handles span
    // m_cellStart[c] to m_cellStart[c + 1].
    m_cellStart.assign(std::size_t(m_columns) * m_rows + 1, 0);
    // Counted first, then placed: two sweeps and no list per cell.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PixelBox& box = boxes[i];
        if (!box.meets(area))
            continue;
        if (!Small(box)) {
            m_large.push_back(std::uint32_t(i + 1));
            continue;
        }
        m_reach = std::max(m_reach, halfSide(box));
        // Counted at c + 1, so the running sum below turns the counts into start offsets.
        ++m_cellStart[std::size_t(CellOf(box)) + 1];
    }
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_handles.resize(m_cellStart.back());
    m_handles.shrink_to_fit();
    // One write cursor per cell, starting at its offset. ListedInCell picks exactly the boxes the
    // first sweep counted, so no cursor overruns its cell.
    std::vector<std::uint32_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (ListedInCell(boxes[i]))
            m_handles[next[std::size_t(CellOf(boxes[i]))]++] = std::uint32_t(i + 1);
    }
}

void BoundsIndex::Find(const PixelBox& area, std::span<const PixelBox> boxes, std::vector<int>& handles) const
{
    const std::size_t first = handles.size();
    const auto take = [&](std::uint32_t handle) {
        if (boxes[handle - 1].meets(area))
            handles.push_back(int(handle));
    };
    if (m_columns > 0 && !m_handles.empty()) {
        const auto cellIndex = [this](int v, int origin, int count) {
            return std::clamp((v - origin) >> m_cellShift, 0, count - 1);
        };
        // Each edge is first raised to the grid's origin, so the shift never sees a negative
        // offset. Clamping then keeps every index inside the grid.
        const int left = cellIndex(std::max(area.left - m_reach, int(m_area.left)), m_area.left, m_columns);
        const int right = cellIndex(std::max(area.right + m_reach, int(m_area.left)), m_area.left, m_columns);
        const int top = cellIndex(std::max(area.top - m_reach, int(m_area.top)), m_area.top, m_rows);
        const int bottom = cellIndex(std::max(area.bottom + m_reach, int(m_area.top)), m_area.top, m_rows);
        for (int row = top; row <= bottom; ++row) {
            // The cells of one row are adjacent in m_handles, so columns left to right form one
            // contiguous run.
            const std::size_t from = m_cellStart[std::size_t(row * m_columns + left)];
            const std::size_t to = m_cellStart[std::size_t(row * m_columns + right + 1)];
            for (std::size_t k = from; k < to; ++k)
                take(m_handles[k]);
        }
    }
    for (std::uint32_t handle : m_large)
        take(handle);
    for (std::uint32_t handle : m_moved)
        take(handle);
    // A handle can be both in a cell and in m_moved. Sorting only the appended part and dropping
    // repeats leaves each handle once, in ascending order.
    std::sort(handles.begin() + std::ptrdiff_t(first), handles.end());
    handles.erase(std::unique(handles.begin() + std::ptrdiff_t(first), handles.end()), handles.end());
}

void BoundsIndex::Moved(int handle, const PixelBox& before, const PixelBox& after)
{
    // A box outside the view cannot meet a search area, which lies inside it. A handle already
    // listed apart is scanned by every search anyway.
    if (!after.meets(m_area) || Holds(m_large, handle) || Holds(m_moved, handle))
        return;
    // The box can stay where it is only if both boxes are in the same cell and the search widening
    // still covers its new half side.
    const bool stays =
        ListedInCell(before) && ListedInCell(after) && CellOf(before) == CellOf(after) && halfSide(after) <= m_reach;
    if (stays)
        return;
    // Inserted at its sorted place, so Holds can binary-search m_moved.
    m_moved.insert(std::upper_bound(m_moved.begin(), m_moved.end(), std::uint32_t(handle)), std::uint32_t(handle));
}

std::size_t BoundsIndex::Bytes() const
{
    // Capacities rather than sizes, so reserved but unused room counts too.
    return (m_cellStart.capacity() + m_handles.capacity() + m_large.capacity() + m_moved.capacity())
        * sizeof(std::uint32_t);
}

} // namespace gks
