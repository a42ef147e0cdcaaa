/*
 * Fills the Windows OpenGL function pointers by running one block for each entry of the function
 * list, then looks up the framebuffer blit separately. Names that cannot be found are gathered
 * into one message, so a single failure reports them all. A GL context must be current, since
 * wglGetProcAddress finds nothing without one.
 */
#include "platform/gl/gl_api.h"

#if defined(_WIN32)

#include <cstdint>

namespace gleam {

namespace {

// wglGetProcAddress answers some failures with small numbers rather than null.
bool is_missing(void* address) {
    const auto value = reinterpret_cast<std::intptr_t>(address);
    return value == 0 || value == 1 || value == 2 || value == 3 || value == -1;
}

}  // namespace

bool load_gl_functions(void* (*get_proc)(const char*), std::string& error) {
    std::string missing;
#define GLEAM_GL_LOAD(ret, name, params)                     \
    {                                                        \
        void* address = get_proc(#name);                     \
        if (is_missing(address)) {                           \
            missing += missing.empty() ? #name : ", " #name; \
            name = nullptr;                                  \
        } else {                                             \
            name = reinterpret_cast<name##_fn>(address);     \
        }                                                    \
    }
    GLEAM_GL_FUNCTIONS(GLEAM_GL_LOAD)
#undef GLEAM_GL_LOAD
    void* blit = get_proc("glBlitFramebuffer");
    // Its absence is no error, because the renderer can copy with a textured quad instead.
    gl_blit_framebuffer = is_missing(blit) ? nullptr : reinterpret_cast<BlitFramebufferFn>(blit);
    if (!missing.empty()) {
        error = "The OpenGL driver lacks " + missing + " (OpenGL 2.0 or newer is needed).";
        return false;
    }
    return true;
}

}  // namespace gleam

#endif
