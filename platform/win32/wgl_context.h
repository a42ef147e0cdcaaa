#pragma once

#include <string>

typedef struct HWND__* HWND;
typedef struct HDC__* HDC;
typedef struct HGLRC__* HGLRC;

namespace gleam {

// An OpenGL context on a window's device context, current on the thread that made it.
class WglContext {
  public:
    // False with a readable `error` when the window's pixels cannot take OpenGL.
    bool create(HWND window, std::string& error);
    ~WglContext() { release(); }
    // Gives the context and the device context back; before the window goes.
    void release();

    // Any OpenGL function by name: extensions and GL 2 entry points from the driver, the GL 1.1
    // ones from opengl32.dll itself (wglGetProcAddress does not give those).
    static void* proc_address(const char* name);
    // Waits for the display's refresh on swapping, where the driver allows it.
    void enable_vsync();
    void swap();
    // "llvmpipe", "GeForce …" or empty before the context is made.
    std::string renderer_name() const;

  private:
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC context_ = nullptr;
};

}  // namespace gleam
