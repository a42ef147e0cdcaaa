#pragma once

#include <string>

#include "platform/gl/gl_api.h"

namespace gleam {

// Vertex attribute slots, bound before linking so every program shares one vertex layout.
inline constexpr GLuint kPositionAttribute = 0;
inline constexpr GLuint kTexCoordAttribute = 1;
inline constexpr GLuint kColorAttribute = 2;
inline constexpr GLuint kSolidAttribute = 3;

// The one shader pair the renderer draws everything with: a textured, tinted triangle whose
// vertices are in output pixels, or an untextured one where the solid attribute is 1 (so fills
// and pictures share batches).
struct GlProgram {
    GLuint id = 0;
    GLint output_size = -1;  // vec2: the drawn-into framebuffer's size in pixels
    GLint texture = -1;
};

// The shaders are written in the GLSL ES 1.00 subset; a desktop GL context gets a prefix that
// makes them GLSL 1.20. False with the compiler's or linker's log in `error`.
bool make_program(GlProgram& program, std::string& error);

}  // namespace gleam
