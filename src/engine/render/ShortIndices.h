#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

// A frame's 32-bit indices rewritten as the 16-bit indices that every GL ES 2 device can draw:
// each batch becomes one or more chunks whose indices count from a base vertex, so a batch
// needs more than one draw call only if it spans more than 65536 vertices. Triangles that name
// a vertex past the end of the list are dropped.
class ShortIndices {
public:
    struct Chunk {
        std::uint32_t baseVertex = 0;
        std::uint32_t firstIndex = 0;  // into indices()
        std::uint32_t indexCount = 0;
    };

    void build(const DrawList& frame);
    const std::vector<std::uint16_t>& indices() const { return m_indices; }
    // The chunks of batch b: chunks()[chunkBegin(b)] up to chunks()[chunkBegin(b + 1)].
    const std::vector<Chunk>& chunks() const { return m_chunks; }
    std::size_t chunkBegin(std::size_t batch) const { return m_batchChunks[batch]; }

private:
    void addBatch(const DrawList& frame, const DrawList::Batch& batch);
    void closeChunk(const std::vector<std::uint32_t>& triangles, std::uint32_t base);

    std::vector<std::uint16_t> m_indices;
    std::vector<Chunk> m_chunks;
    std::vector<std::size_t> m_batchChunks;
    std::vector<std::uint32_t> m_pending;  // the open chunk's indices, still 32-bit
};

}  // namespace eng
