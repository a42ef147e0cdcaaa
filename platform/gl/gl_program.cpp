/*
 * Builds the renderer's shader program: each body is compiled behind a prefix that suits the
 * current context, the two are linked with fixed attribute slots, and the uniform locations are
 * looked up. A failing step deletes what was made so far, puts the GL log in the error text and
 * leaves the caller's program as it was. A GL context must be current throughout, because the
 * prefix is chosen from its version string.
 */
#include "platform/gl/gl_program.h"

#include <cstring>
#include <vector>

namespace gleam {

namespace {

// Turns output pixels, counted from the top left, into clip space, and flips y because clip space
// points up. In an output 540 pixels wide, x = 135 becomes 135 / 540 * 2 - 1 = -0.5, and y = 0
// becomes +1, the top edge.
constexpr const char* kVertexShader = R"(
uniform vec2 u_output_size;
attribute vec2 a_position;
attribute vec2 a_tex_coord;
attribute vec4 a_color;
attribute float a_solid;
varying vec2 v_tex_coord;
varying vec4 v_color;
varying float v_solid;
void main() {
    vec2 ndc = a_position / u_output_size * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
    v_tex_coord = a_tex_coord;
    v_color = a_color;
    v_solid = a_solid;
}
)";

// Sampled unconditionally: a texture read inside a branch is undefined on some ES 2 drivers.
constexpr const char* kFragmentShader = R"(
uniform sampler2D u_texture;
varying vec2 v_tex_coord;
varying vec4 v_color;
varying float v_solid;
void main() {
    vec4 texel = texture2D(u_texture, v_tex_coord);
    gl_FragColor = v_color * mix(texel, vec4(1.0), v_solid);
}
)";

// GL ES and WebGL contexts name themselves so in GL_VERSION ("OpenGL ES 2.0 (WebGL 1.0 ...)").
bool is_es_context() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A null version string counts as desktop GL.
    return version && (std::strstr(version, "OpenGL ES") || std::strstr(version, "WebGL"));
}

const char* prefix(GLenum kind) {
    if (is_es_context()) {
        // Fragment shaders have no default float precision in GLSL ES; texture coordinates of
        // a full-canvas picture need more than mediump's guaranteed 10 bits.
        return kind == GL_FRAGMENT_SHADER ? "#version 100\n"
                                            "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                                            "precision highp float;\n"
                                            "#else\n"
                                            "precision mediump float;\n"
                                            "#endif\n"
                                          : "#version 100\n";
    }
    return "#version 120\n#define lowp\n#define mediump\n#define highp\n";
}

std::string shader_log(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. At least one zeroed byte is kept, so that an
    // empty log reads as an empty string.
    std::vector<GLchar> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string program_log(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Gives 0 on failure, with the shader's log in `error`; otherwise the caller owns the shader and
// must delete it.
GLuint compile(GLenum kind, const char* body, std::string& error) {
    GLuint shader = glCreateShader(kind);
    // The prefix goes first because #version must precede all other code in a shader.
    const GLchar* parts[2] = {prefix(kind), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + shader_log(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool make_program(GlProgram& program, std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) {
        return false;
    }
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glBindAttribLocation(id, kPositionAttribute, "a_position");
    glBindAttribLocation(id, kTexCoordAttribute, "a_tex_coord");
    glBindAttribLocation(id, kColorAttribute, "a_color");
    glBindAttribLocation(id, kSolidAttribute, "a_solid");
    glLinkProgram(id);
    // Attached shaders are only marked for deletion here and live on until the program itself is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shaders do not link: " + program_log(id);
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    program.output_size = glGetUniformLocation(id, "u_output_size");
    program.texture = glGetUniformLocation(id, "u_texture");
    return true;
}

}  // namespace gleam
