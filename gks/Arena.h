#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gks {

// Room for the items of many objects (a segment's world points, its texts'
// characters), each object's items side by side, in chunks that never move:
// adding never copies what is there, and an object's items stay where they
// are until the arena is cleared, so a record may point at them. Small
// objects share chunks, which grow from a few hundred items to
// kLargestChunk, so a segment of a few objects stays small and one of
// millions makes few allocations; an object too large to share gets a chunk
// of its own, so that sharing never wastes more than a sixteenth of a chunk.
template <typename Item>
class Arena {
public:
    // Uninitialised room for `count` items.
    Item* Allocate(std::size_t count)
    {
        if (count > kOwnChunkAbove)
            return NewChunk(count);
        if (count > m_room) {
            m_chunkSize = std::min(2 * m_chunkSize, kLargestChunk);
            m_room = std::max(m_chunkSize, count);
            m_next = NewChunk(m_room);
        }
        Item* room = m_next;
        m_next += count;
        m_room -= count;
        return room;
    }

    void Clear()
    {
        m_chunks.clear();
        m_next = nullptr;
        m_room = 0;
        m_chunkSize = kFirstChunk / 2;
    }

private:
    static constexpr std::size_t kFirstChunk = 256;
    static constexpr std::size_t kLargestChunk = std::size_t(1) << 16;
    static constexpr std::size_t kOwnChunkAbove = kLargestChunk / 16;

    Item* NewChunk(std::size_t count)
    {
        // Not value-initialised: pages the items never reach are never touched.
        m_chunks.push_back(std::make_unique_for_overwrite<Item[]>(count));
        return m_chunks.back().get();
    }

    std::vector<std::unique_ptr<Item[]>> m_chunks;
    Item* m_next = nullptr;
    std::size_t m_room = 0;
    std::size_t m_chunkSize = kFirstChunk / 2;
};

} // namespace gks
