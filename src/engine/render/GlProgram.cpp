/*
 * Compiles and links the shader pair and keeps the program's name with the locations of its
 * uniforms. build must succeed first, and use must make the program current before the setters
 * run, since glUniform calls write to the current program.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include "engine/base/Log.h"

namespace eng {

namespace {

// In u_transform, xy is the scale and zw the offset: with scale 0.0025 and offset -1, x from 0 to
// 800 maps to -1 to 1.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture and vertex colour are both premultiplied, so their product is too and needs no further
// step before blending.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
#ifdef ALPHA_TEST
    if (color.a <= u_alphaThreshold) discard;
#endif
    gl_FragColor = color;
}
)";

constexpr GLsizei kLogSize = 512;

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, message);
        log("GlProgram: shader does not compile: %s", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GlProgram::build(bool alphaTest) {
    std::string defines = alphaTest ? "#define ALPHA_TEST\n" : "";
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    // The define goes in front of the source, because the #ifdef must come after it.
    GLuint fragment = compile(GL_FRAGMENT_SHADER, defines + kFragmentShader);
    if (vertex == 0 || fragment == 0) {
        // glDeleteShader ignores 0, so the shader that did compile is freed without a test.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    // Attribute slots take effect at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kTexCoord, "a_texCoord");
    glBindAttribLocation(m_program, kColor, "a_color");
    glLinkProgram(m_program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[kLogSize] = "";
        glGetProgramInfoLog(m_program, kLogSize, nullptr, message);
        log("GlProgram: shaders do not link: %s", message);
        destroy();
        return false;
    }
    m_transform = glGetUniformLocation(m_program, "u_transform");
    m_texture = glGetUniformLocation(m_program, "u_texture");
    // The variant without the alpha test doesn't use this uniform and gets -1, which
    // setAlphaThreshold checks.
    m_alphaThreshold = glGetUniformLocation(m_program, "u_alphaThreshold");
    // The sampler is set once, to texture unit 0; this needs the program current, and build leaves
    // it so.
    glUseProgram(m_program);
    glUniform1i(m_texture, 0);
    return true;
}

void GlProgram::destroy() {
    if (m_program != 0) glDeleteProgram(m_program);
    m_program = 0;
}

void GlProgram::setTransform(float scaleX, float scaleY, float offsetX, float offsetY) const {
    glUniform4f(m_transform, scaleX, scaleY, offsetX, offsetY);
}

void GlProgram::setAlphaThreshold(float threshold) const {
    if (m_alphaThreshold >= 0) glUniform1f(m_alphaThreshold, threshold);
}

}  // namespace eng
