/*
 * Turns drawing calls into shared vertex and index arrays plus a list of commands in drawing
 * order. Both add methods append their vertices and indices first and then call appendBatch, which
 * works out the batch from the end of the index array. Commands refer to batches and targets by
 * position, so clear empties all five arrays together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace eng {

void DrawList::appendBatch(Texture* texture, Blend blend, std::uint32_t count) {
    // A clip or target command in between ends the run even for the same texture and blend. A
    // Triangles command implies a batch, so m_batches.back() exists here.
    const bool extends = !m_commands.empty() && m_commands.back().kind == CommandKind::Triangles &&
                         m_batches.back().texture.get() == texture &&
                         m_batches.back().blend == blend;
    if (extends) {
        m_batches.back().indexCount += count;
        return;
    }
    // The new indices are already at the end: with 18 stored, 6 of them new, the batch starts at
    // 12.
    const auto first = static_cast<std::uint32_t>(m_indices.size() - count);
    m_commands.push_back({CommandKind::Triangles, static_cast<std::uint32_t>(m_batches.size())});
    m_batches.push_back({texture, blend, first, count});
}

void DrawList::addQuad(Texture* texture, Blend blend, const Vertex (&corners)[4]) {
    // The commonest call of a frame, so its indices are written here and not looked up.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    for (const Vertex& corner : corners) m_vertices.push_back(corner);
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) m_indices.push_back(base + i);
    appendBatch(texture, blend, 6);
}

void DrawList::addTriangles(Texture* texture, Blend blend, const Vertex* vertices,
                            std::size_t count, const std::uint16_t* indices,
                            std::size_t indexCount) {
    if (count == 0 || indexCount == 0) return;
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    const std::size_t first = m_indices.size();
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    // Callers count from their own first vertex: after 8 stored vertices, index 3 becomes 11.
    // Stored indices have 32 bits, so many 16-bit lists fit in one frame.
    for (std::size_t i = first; i < m_indices.size(); ++i) m_indices[i] += base;
    appendBatch(texture, blend, static_cast<std::uint32_t>(indexCount));
}

void DrawList::beginClip() { m_commands.push_back({CommandKind::BeginClip}); }

void DrawList::endClipShape(float alphaThreshold) {
    m_commands.push_back({CommandKind::EndClipShape, 0, alphaThreshold});
}

void DrawList::endClip() { m_commands.push_back({CommandKind::EndClip}); }

void DrawList::beginTarget(RenderTexture* target) {
    m_commands.push_back({CommandKind::BeginTarget, static_cast<std::uint32_t>(m_targets.size())});
    m_targets.push_back(target);
}

void DrawList::endTarget() { m_commands.push_back({CommandKind::EndTarget}); }

void DrawList::clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_commands.clear();
    m_targets.clear();
}

}  // namespace eng
