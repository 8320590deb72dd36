#pragma once

#include <GLES2/gl2.h>

namespace eng {

// The one shader pair of the renderer: textured, vertex-coloured, premultiplied triangles. The
// alpha-test variant discards fragments at or below a threshold, for stencil clip shapes.
class GlProgram {
public:
    // The attribute slots, shared by both variants so that one vertex layout serves them.
    enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

    // Compiles and links; false (and a log line) when the driver refuses.
    bool build(bool alphaTest);
    // Frees the program in the current context.
    void destroy();
    // After a lost context the name is stale: drop it without calling GL.
    void forget() { m_program = 0; }

    bool ready() const { return m_program != 0; }
    void use() const { glUseProgram(m_program); }
    // Design units to clip space: clip = position * scale + offset.
    void setTransform(float scaleX, float scaleY, float offsetX, float offsetY) const;
    void setAlphaThreshold(float threshold) const;

private:
    GLuint m_program = 0;
    GLint m_transform = -1;
    GLint m_texture = -1;
    GLint m_alphaThreshold = -1;
};

}  // namespace eng
