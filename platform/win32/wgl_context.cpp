/*
 * Gives a window an OpenGL context through WGL. create() takes the window's device context, sets a
 * pixel format on it, makes the context and makes it current, in that order, since each step needs
 * the one before. proc_address() and enable_vsync() then rely on that context being current, and
 * swap() presents through the kept device context. release() undoes create() in reverse.
 */
#include "platform/win32/wgl_context.h"

#include <windows.h>

#include <GL/gl.h>

namespace gleam {

bool WglContext::create(HWND window, std::string& error) {
    window_ = window;
    dc_ = GetDC(window);
    if (dc_ == nullptr) {
        error = "the window has no device context";
        return false;
    }
    PIXELFORMATDESCRIPTOR wanted{};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 32;
    wanted.cAlphaBits = 8;
    wanted.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(dc_, &wanted);
    // A window's pixel format can be set only once, so a second try on the same window could not
    // choose another.
    if (format == 0 || !SetPixelFormat(dc_, format, &wanted)) {
        error =
            "no OpenGL pixel format for the window (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    context_ = wglCreateContext(dc_);
    if (context_ == nullptr || !wglMakeCurrent(dc_, context_)) {
        error = "no OpenGL context (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return true;
}

void WglContext::release() {
    // Each handle is nulled once given back, so the destructor's call after an explicit release(),
    // or after a create() that stopped halfway, frees just what is left.
    if (context_ != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        context_ = nullptr;
    }
    if (dc_ != nullptr) {
        ReleaseDC(window_, dc_);
        dc_ = nullptr;
    }
}

void* WglContext::proc_address(const char* name) {
    PROC proc = wglGetProcAddress(name);
    // Some drivers answer 1, 2, 3 or -1 instead of null for what they do not have.
    const auto value = reinterpret_cast<INT_PTR>(proc);
    if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1) {
        static HMODULE library = LoadLibraryW(L"opengl32.dll");
        proc = library ? GetProcAddress(library, name) : nullptr;
    }
    return reinterpret_cast<void*>(proc);
}

void WglContext::enable_vsync() {
    using SwapInterval = BOOL(WINAPI*)(int);
    auto swap_interval = reinterpret_cast<SwapInterval>(proc_address("wglSwapIntervalEXT"));
    if (swap_interval != nullptr) {
        swap_interval(1);
    }
}

void WglContext::swap() {
    SwapBuffers(dc_);
}

std::string WglContext::renderer_name() const {
    if (context_ == nullptr) {
        return {};
    }
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace gleam
