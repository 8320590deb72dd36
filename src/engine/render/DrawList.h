#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace eng {

class RenderTexture;

// One corner of a triangle, in design units of the world; colours are premultiplied.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4 color;
};

// How a drawn colour meets what is there. Alpha is premultiplied throughout.
enum class Blend : std::uint8_t {
    Normal,    // one, one minus source alpha
    Additive,  // one, one
};

// A frame as the renderer sees it: a flat list of commands that nodes append while they are
// visited. Consecutive triangles of one texture and blend mode become one draw call. Without GL
// the list is still built, so tests and the driver can read what a frame would show.
class DrawList {
public:
    struct Batch {
        Ref<Texture> texture;  // null draws plain colour
        Blend blend = Blend::Normal;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    enum class CommandKind : std::uint8_t {
        Triangles,     // batches[index]
        BeginClip,     // the following triangles, up to EndClipShape, are the stencil shape
        EndClipShape,  // what follows is drawn inside the shape; alphaThreshold in `value`
        EndClip,       // pops the innermost clip
        BeginTarget,   // draws into targets[index] until EndTarget
        EndTarget,
    };
    struct Command {
        CommandKind kind;
        std::uint32_t index = 0;
        float value = 0;
    };

    // Appends a quad: corners in the order bottom left, bottom right, top left, top right.
    void addQuad(Texture* texture, Blend blend, const Vertex (&corners)[4]);
    // Appends indexed triangles; indices count from the first of these vertices.
    void addTriangles(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count,
                      const std::uint16_t* indices, std::size_t indexCount);
    void beginClip();
    void endClipShape(float alphaThreshold);
    void endClip();
    void beginTarget(RenderTexture* target);
    void endTarget();
    void clear();

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    const std::vector<Batch>& batches() const { return m_batches; }
    const std::vector<Command>& commands() const { return m_commands; }
    // The node that draws into a target keeps it alive for the frame that names it.
    const std::vector<RenderTexture*>& targets() const { return m_targets; }
    // The number of draw calls the list will cost.
    std::size_t drawCallCount() const { return m_batches.size(); }

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Command> m_commands;
    std::vector<RenderTexture*> m_targets;

    void appendBatch(Texture* texture, Blend blend, std::uint32_t indexCount);
};

}  // namespace eng
