/*
 * Gives tests an OpenGL context that draws off screen through EGL. create() goes from display to
 * configuration, pbuffer and context, then makes the context current on the calling thread, where
 * GL calls need it. A step that fails fills the error text and returns null, and the destructor
 * releases whatever had been made by then. The handles start at EGL's "none" values, which is how
 * it tells.
 */
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <memory>
#include <string>

namespace gleam::testing {

// A GL context without a display: Mesa's surfaceless EGL platform (llvmpipe where there is no
// GPU), with a pbuffer of the given size standing in for the window's default framebuffer.
class EglContext {
  public:
    enum class Api { Gles2, DesktopGl };

    // Null with `error` when this machine cannot make one.
    static std::unique_ptr<EglContext> create(int width, int height, Api api, std::string& error) {
        // An extension function, so its address is looked up at run time.
        auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!get_display) {
            error = "EGL has no eglGetPlatformDisplayEXT";
            return nullptr;
        }
        // The constructor is private, out of reach of make_unique. Owning the object this early
        // lets the returns below clean up.
        std::unique_ptr<EglContext> c(new EglContext());
        c->display_ = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (c->display_ == EGL_NO_DISPLAY || !eglInitialize(c->display_, nullptr, nullptr)) {
            error = "no surfaceless EGL display (Mesa's libegl-mesa0 provides one)";
            // Makes the destructor return at once instead of calling EGL on a display that was not
            // initialised.
            c->display_ = EGL_NO_DISPLAY;
            return nullptr;
        }
        const EGLint renderable = api == Api::Gles2 ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_BIT;
        const EGLint config_attributes[] = {EGL_SURFACE_TYPE,
                                            EGL_PBUFFER_BIT,
                                            EGL_RENDERABLE_TYPE,
                                            renderable,
                                            EGL_RED_SIZE,
                                            8,
                                            EGL_GREEN_SIZE,
                                            8,
                                            EGL_BLUE_SIZE,
                                            8,
                                            EGL_ALPHA_SIZE,
                                            8,
                                            EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // EGL reports success even when nothing matches, so the count is checked too. The 8-bit
        // sizes are minimums.
        if (!eglChooseConfig(c->display_, config_attributes, &config, 1, &count) || count == 0) {
            error = "no EGL configuration with 8-bit RGBA pbuffers";
            return nullptr;
        }
        const EGLint surface_attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        c->surface_ = eglCreatePbufferSurface(c->display_, config, surface_attributes);
        // eglCreateContext makes a context for the API bound on this thread, so the binding must
        // come before it.
        if (!eglBindAPI(api == Api::Gles2 ? EGL_OPENGL_ES_API : EGL_OPENGL_API) ||
            c->surface_ == EGL_NO_SURFACE) {
            error = "no pbuffer surface";
            return nullptr;
        }
        const EGLint es2[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_CONTEXT_MINOR_VERSION, 1,
                                  EGL_NONE};
        c->context_ = eglCreateContext(c->display_, config, EGL_NO_CONTEXT,
                                       api == Api::Gles2 ? es2 : desktop);
        // context_ is already stored here, so a context that cannot be made current is still
        // destroyed.
        if (c->context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(c->display_, c->surface_, c->surface_, c->context_)) {
            // Read before c is destroyed, since the EGL calls in the destructor would replace the
            // error code.
            error = "no GL context (EGL error " + std::to_string(eglGetError()) + ")";
            return nullptr;
        }
        return c;
    }

    ~EglContext() {
        if (display_ == EGL_NO_DISPLAY) {
            return;
        }
        // EGL puts off destroying a context or surface while it is current, so both are released
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) {
            eglDestroyContext(display_, context_);
        }
        if (surface_ != EGL_NO_SURFACE) {
            eglDestroySurface(display_, surface_);
        }
    }
    // A copy would destroy the same handles twice. This also rules out moving, so the object
    // travels by unique_ptr.
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

  private:
    EglContext() = default;

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace gleam::testing
