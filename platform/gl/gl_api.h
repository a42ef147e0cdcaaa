#pragma once

// The OpenGL ES 2.0 functions the GL renderer calls. The browser and Linux link them directly;
// Windows' opengl32 exports only GL 1.1, so everything newer is a pointer filled at start-up by
// load_gl_functions. Code in namespace gleam calls them by their usual names either way.

#include <string>

#if defined(_WIN32)

#define GLEAM_GL_APIENTRY APIENTRY

#include <windows.h>
// windows.h first: gl.h needs its calling-convention macros.
#include <GL/gl.h>

#include <cstddef>

typedef char GLchar;
typedef std::ptrdiff_t GLsizeiptr;
typedef std::ptrdiff_t GLintptr;

#ifndef GL_ARRAY_BUFFER
#define GL_ARRAY_BUFFER 0x8892
#define GL_ELEMENT_ARRAY_BUFFER 0x8893
#define GL_STREAM_DRAW 0x88E0
#endif
#ifndef GL_FRAGMENT_SHADER
#define GL_FRAGMENT_SHADER 0x8B30
#define GL_VERTEX_SHADER 0x8B31
#define GL_COMPILE_STATUS 0x8B81
#define GL_LINK_STATUS 0x8B82
#define GL_INFO_LOG_LENGTH 0x8B84
#endif
#ifndef GL_TEXTURE0
#define GL_TEXTURE0 0x84C0
#endif
#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif
#ifndef GL_FRAMEBUFFER
#define GL_FRAMEBUFFER 0x8D40
#define GL_FRAMEBUFFER_COMPLETE 0x8CD5
#define GL_COLOR_ATTACHMENT0 0x8CE0
#define GL_FRAMEBUFFER_BINDING 0x8CA6
#endif

#define GLEAM_GL_FUNCTIONS(X)                                                                    \
    X(void, glActiveTexture, (GLenum texture))                                                   \
    X(void, glAttachShader, (GLuint program, GLuint shader))                                     \
    X(void, glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name))            \
    X(void, glBindBuffer, (GLenum target, GLuint buffer))                                        \
    X(void, glBindFramebuffer, (GLenum target, GLuint framebuffer))                              \
    X(void, glBlendFuncSeparate, (GLenum src_rgb, GLenum dst_rgb, GLenum src_a, GLenum dst_a))   \
    X(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))      \
    X(GLenum, glCheckFramebufferStatus, (GLenum target))                                         \
    X(void, glCompileShader, (GLuint shader))                                                    \
    X(GLuint, glCreateProgram, ())                                                               \
    X(GLuint, glCreateShader, (GLenum type))                                                     \
    X(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers))                                 \
    X(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers))                       \
    X(void, glDeleteProgram, (GLuint program))                                                   \
    X(void, glDeleteShader, (GLuint shader))                                                     \
    X(void, glEnableVertexAttribArray, (GLuint index))                                           \
    X(void, glFramebufferTexture2D,                                                              \
      (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level))         \
    X(void, glGenBuffers, (GLsizei n, GLuint * buffers))                                         \
    X(void, glGenFramebuffers, (GLsizei n, GLuint * framebuffers))                               \
    X(void, glGetProgramInfoLog, (GLuint program, GLsizei size, GLsizei * length, GLchar * log)) \
    X(void, glGetProgramiv, (GLuint program, GLenum name, GLint * value))                        \
    X(void, glGetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))   \
    X(void, glGetShaderiv, (GLuint shader, GLenum name, GLint * value))                          \
    X(GLint, glGetUniformLocation, (GLuint program, const GLchar* name))                         \
    X(void, glLinkProgram, (GLuint program))                                                     \
    X(void, glShaderSource,                                                                      \
      (GLuint shader, GLsizei count, const GLchar* const* text, const GLint* length))            \
    X(void, glUniform1i, (GLint location, GLint value))                                          \
    X(void, glUniform2f, (GLint location, GLfloat x, GLfloat y))                                 \
    X(void, glUseProgram, (GLuint program))                                                      \
    X(void, glVertexAttribPointer,                                                               \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,              \
       const void* pointer))

namespace gleam {

#define GLEAM_GL_DECLARE(ret, name, params)  \
    using name##_fn = ret(APIENTRY*) params; \
    inline name##_fn name = nullptr;
GLEAM_GL_FUNCTIONS(GLEAM_GL_DECLARE)
#undef GLEAM_GL_DECLARE

// Fills every pointer above through `get_proc` (wglGetProcAddress, falling back to opengl32's own
// exports). False with `error` naming each function the driver lacks; the renderer must not be
// made then.
bool load_gl_functions(void* (*get_proc)(const char*), std::string& error);

}  // namespace gleam

#else

#include <GLES2/gl2.h>

#define GLEAM_GL_APIENTRY GL_APIENTRY

#endif

#ifndef GL_READ_FRAMEBUFFER
#define GL_READ_FRAMEBUFFER 0x8CA8
#define GL_DRAW_FRAMEBUFFER 0x8CA9
#endif

namespace gleam {

// Copies pixels between framebuffers without drawing (OpenGL 3.0, GL ES 3.0): on a software
// rasteriser a whole-window copy this way is a memory copy, where a textured quad costs several
// milliseconds. Null where the context has none (GL ES 2, WebGL 1); the platform fills it where
// it can (Windows: load_gl_functions), and the renderer draws a quad without it.
using BlitFramebufferFn = void(GLEAM_GL_APIENTRY*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint,
                                                   GLint, GLbitfield, GLenum);
inline BlitFramebufferFn gl_blit_framebuffer = nullptr;

}  // namespace gleam
