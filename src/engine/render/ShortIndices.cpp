/*
 * Walks a frame's batches in order and packs whole triangles into chunks of 16-bit indices.
 * addBatch() gathers triangles in m_pending while their vertex span fits, and closeChunk() rebases
 * them on the chunk's lowest vertex and appends them to the shared index list. Chunks never cross
 * a batch, so one offset per batch finds them.
 */
#include "engine/render/ShortIndices.h"

#include <algorithm>

namespace eng {

namespace {
constexpr std::uint32_t kMaxSpan = 0xffff;
}

void ShortIndices::build(const DrawList& frame) {
    m_indices.clear();
    m_chunks.clear();
    m_batchChunks.clear();
    for (const DrawList::Batch& batch : frame.batches()) {
        m_batchChunks.push_back(m_chunks.size());
        addBatch(frame, batch);
    }
    // One entry past the last batch, so that chunkBegin(b + 1) works for it too: batches of 1 and
    // 2 chunks give 0, 1, 3.
    m_batchChunks.push_back(m_chunks.size());
}

void ShortIndices::addBatch(const DrawList& frame, const DrawList::Batch& batch) {
    const std::vector<std::uint32_t>& source = frame.indices();
    std::size_t vertexCount = frame.vertices().size();
    std::size_t end =
        std::min<std::size_t>(source.size(), std::size_t{batch.firstIndex} + batch.indexCount);
    std::uint32_t low = UINT32_MAX, high = 0;
    m_pending.clear();
    for (std::size_t i = batch.firstIndex; i + 3 <= end; i += 3) {
        const std::uint32_t* triangle = &source[i];
        auto [triangleLow, triangleHigh] = std::minmax({triangle[0], triangle[1], triangle[2]});
        if (triangleHigh >= vertexCount) continue;
        // With low at 10, a triangle reaching 65545 still fits (span 65535), while one reaching
        // 65546 opens a new chunk.
        if (std::max(high, triangleHigh) - std::min(low, triangleLow) > kMaxSpan) {
            closeChunk(m_pending, low);
            m_pending.clear();
            low = UINT32_MAX, high = 0;
        }
        low = std::min(low, triangleLow);
        high = std::max(high, triangleHigh);
        m_pending.insert(m_pending.end(), triangle, triangle + 3);
    }
    closeChunk(m_pending, low);
}

void ShortIndices::closeChunk(const std::vector<std::uint32_t>& triangles, std::uint32_t base) {
    if (triangles.empty()) return;
    Chunk chunk{base, static_cast<std::uint32_t>(m_indices.size()),
                static_cast<std::uint32_t>(triangles.size())};
    for (std::uint32_t index : triangles)
        m_indices.push_back(static_cast<std::uint16_t>(index - base));
    m_chunks.push_back(chunk);
}

}  // namespace eng
