/* The least a Windows OpenGL game does: a 540 x 960 window with a WGL context, cleared and shown
 * at 60 frames a second (vsync asked for, sleeps between frames as the game does). The yardstick
 * for the game's start-up and idle cost under Wine (bench/windows_compare.py builds it).
 * Usage: bare_win32_gl.exe [FRAMES] (without FRAMES it runs until closed). */
#define UNICODE
#include <windows.h>

#include <GL/gl.h>
#include <stdio.h>
#include <stdlib.h>

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    /* DefWindowProcW would destroy the window on WM_CLOSE. Posting WM_QUIT instead leaves the
       window and its context alive until the frame loop takes the message and main returns. */
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

static double now_ms(void) {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return 1000.0 * (double)t.QuadPart / (double)f.QuadPart;
}

int main(int argc, char** argv) {
    const double start = now_ms();
    /* -1 stands for no limit. atol gives 0 for an argument that isn't a number, so the loop then
       draws no frame at all. */
    const long frames = argc > 1 ? atol(argv[1]) : -1;
    /* Sleep is only as fine as the system timer, whose usual tick of about 15.6 ms is nearly a
       whole frame; 1 ms makes the short waits below usable. */
    timeBeginPeriod(1);
    WNDCLASSW window_class = {0};
    /* The window keeps one device context for its lifetime, so the pixel format and the GL context
       set on it hold for each later SwapBuffers. */
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleW(NULL);
    window_class.hCursor = LoadCursorW(NULL, IDC_ARROW);
    window_class.lpszClassName = L"BareGl";
    RegisterClassW(&window_class);
    RECT frame = {0, 0, 540, 960};
    /* Grows the 540 x 960 drawing area by the borders and title bar. Left and top turn negative,
       which is why the window's size is taken from differences. */
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowW(L"BareGl", L"bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                NULL, NULL, window_class.hInstance, NULL);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR wanted = {0};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 32;
    wanted.cAlphaBits = 8;
    /* The pixel format has to be set before wglCreateContext, which makes a context to match it. */
    SetPixelFormat(dc, ChoosePixelFormat(dc, &wanted), &wanted);
    HGLRC context = wglCreateContext(dc);
    if (context == NULL || !wglMakeCurrent(dc, context)) {
        fprintf(stderr, "no OpenGL context\n");
        return 1;
    }
    typedef BOOL(WINAPI * SwapInterval)(int);
    /* wglGetProcAddress needs a current context, so this comes after wglMakeCurrent; it gives NULL
       where the driver lacks the extension, and the sleeps alone then pace the loop. */
    SwapInterval swap_interval = (SwapInterval)wglGetProcAddress("wglSwapIntervalEXT");
    if (swap_interval != NULL) {
        swap_interval(1);
    }
    ShowWindow(window, SW_SHOW);
    double next = now_ms();
    for (long n = 0; frames < 0 || n < frames; ++n) {
        MSG message;
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                return 0;
            }
            DispatchMessageW(&message);
        }
        glClearColor(30 / 255.0f, 20 / 255.0f, 40 / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SwapBuffers(dc);
        if (n == 0) {
            printf("first frame presented %.1f ms after start\n", now_ms() - start);
            fflush(stdout);
        }
        /* The deadline moves by 16.67 ms from the previous deadline, not from now, so the fraction
           Sleep drops (6.67 ms becomes 6) doesn't add up over frames. A late frame restarts the
           schedule from now, which avoids a burst of unpaced frames to catch up. */
        next += 1000.0 / 60.0;
        const double wait = next - now_ms();
        if (wait > 0) {
            Sleep((DWORD)wait);
        } else {
            next = now_ms();
        }
    }
    return 0;
}
