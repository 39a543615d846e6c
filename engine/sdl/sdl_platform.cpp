// SDL2 window with an OpenGL context; events into the input service; letterboxed scaling of
// the 800 x 600 logical screen in full screen and in a resized window.
#include "engine/sdl/sdl_platform.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "engine/input.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/sdl_keys.h"
#include "engine/sdl/sdl_pad.h"
#include "engine/sdl/sdl_window_size.h"
#include "shell/log.h"
#include "shell/utf8.h"

namespace {
struct Output_Rect {
    int x = 0, y = 0, w = 800, h = 600;
};

struct Sdl_Platform : Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    int logical_w = 800, logical_h = 600;
    int swap_interval = -1;
    Output_Rect out;
    int real_w = 0, real_h = 0; // the window's size as the window system has it; 0: ask SDL

    ~Sdl_Platform() override {
        renderer.reset();
        Sdl_Pad_Quit();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    bool Open_Screen(int width, int height, int depth, int) override;
    Renderer* Get_Renderer() override { return renderer.get(); }
    void Present(bool vsync) override {
        int want = vsync ? 1 : 0;
        if (want != swap_interval) {
            SDL_GL_SetSwapInterval(want);
            swap_interval = want;
        }
        SDL_GL_SwapWindow(window);
    }
    uint32_t Millisecs() override { return SDL_GetTicks(); }
    void Sleep_Ms(int ms) override {
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
    void Pump_Events() override;
    void Set_Title(const std::string& title) override {
        if (window) SDL_SetWindowTitle(window, title.c_str());
    }
    void Message_Box(const std::string& text, bool serious) override {
        Uint32 kind = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        SDL_ShowSimpleMessageBox(kind, "Orbivale", text.c_str(), window);
    }
    bool Flag(Uint32 f) { return window && (SDL_GetWindowFlags(window) & f) != 0; }
    bool Is_Minimised() override { return Flag(SDL_WINDOW_MINIMIZED); }
    bool Is_Maximised() override { return Flag(SDL_WINDOW_MAXIMIZED); }
    bool Is_Visible() override { return Flag(SDL_WINDOW_SHOWN) && !Flag(SDL_WINDOW_HIDDEN); }
    void Mouse_Move(int x, int y) override {
        if (!window) return;
        int wx = out.x + x * out.w / logical_w, wy = out.y + y * out.h / logical_h;
        int dw, dh, ww, wh;
        Drawable_Size(dw, dh);
        Window_Size(ww, wh);
        SDL_WarpMouseInWindow(window, dw ? wx * ww / dw : wx, dh ? wy * wh / dh : wy);
        Input_OnMouseMove(x, y);
    }
    void Mouse_Show() override { SDL_ShowCursor(SDL_ENABLE); }
    int Touch_Digitizer() override;

    void Update_Output();
    void Drawable_Size(int& w, int& h);
    void Window_Size(int& w, int& h);
    void Full_Screen_Without_Manager();
    void Logical_Pointer(int wx, int wy, int& lx, int& ly);
    void On_Key(const SDL_KeyboardEvent& k, bool down);
    void On_Window(const SDL_WindowEvent& w);
    void On_Finger(const SDL_TouchFingerEvent& f);
};

// A touch screen over the window; touchpads and pen tablets move the mouse instead.
bool Direct_Touch(SDL_TouchID id) {
    return SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT;
}

bool Sdl_Platform::Open_Screen(int width, int height, int depth, int) {
    logical_w = width;
    logical_h = height;
    Uint32 full = depth == 32 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (!window) {
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        window = SDL_CreateWindow("Orbivale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | full);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        if (!context) return false;
        SDL_StartTextInput();
    } else {
        if (!full) SDL_RestoreWindow(window);
        if (SDL_SetWindowFullscreen(window, full) != 0) return false;
        if (!full) SDL_SetWindowSize(window, width, height);
    }
    if (full) Full_Screen_Without_Manager();
    SDL_GL_MakeCurrent(window, context);
    // The GL context survives the switch between window and full screen, so the renderer and
    // its textures stay; only the output rectangle changes.
    if (!renderer) renderer = Gl_CreateRenderer();
    if (!renderer) return false;
    swap_interval = -1;
    Update_Output();
    return true;
}

// Without a window manager nobody carries out a full-screen request: the window stays at its
// old size while SDL reports the desktop's. The window is then put over the whole display
// here; where even that fails, the game plays in the window it has, drawn for its real size.
void Sdl_Platform::Full_Screen_Without_Manager() {
    if (Window_ManagerRuns(window)) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) != 0) return;
    int w = 0, h = 0;
    if (Window_RealSize(window, w, h) && w == mode.w && h == mode.h) return;
    if (!Window_CoverDisplay(window, mode.w, mode.h))
        Log_Line("full screen refused by the window system; playing in a window");
}

// The drawable's size in pixels: the window system's answer where it can be asked (kept from
// the last size change), else SDL's.
void Sdl_Platform::Drawable_Size(int& w, int& h) {
    if (real_w > 0 && real_h > 0) {
        w = real_w;
        h = real_h;
        return;
    }
    w = logical_w, h = logical_h;
    SDL_GL_GetDrawableSize(window, &w, &h);
}

// The window's size in the units of its mouse events: pixels where the window system was
// asked (its events come in pixels), else SDL's window size.
void Sdl_Platform::Window_Size(int& w, int& h) {
    if (real_w > 0 && real_h > 0) {
        w = real_w;
        h = real_h;
        return;
    }
    SDL_GetWindowSize(window, &w, &h);
}

void Sdl_Platform::Update_Output() {
    real_w = real_h = 0;
    int rw, rh;
    if (Window_RealSize(window, rw, rh)) real_w = rw, real_h = rh;
    int dw, dh;
    Drawable_Size(dw, dh);
    Gl_FitOutput(dw, dh, out.x, out.y, out.w, out.h);
    if (renderer) Gl_SetOutput(renderer.get(), out.x, out.y, out.w, out.h, dw, dh);
}

void Sdl_Platform::Logical_Pointer(int wx, int wy, int& lx, int& ly) {
    // Window coordinates -> drawable pixels -> logical units inside the letterbox.
    int dw, dh, ww, wh;
    Drawable_Size(dw, dh);
    Window_Size(ww, wh);
    int px = ww ? wx * dw / ww : wx, py = wh ? wy * dh / wh : wy;
    lx = std::clamp((px - out.x) * logical_w / std::max(1, out.w), 0, logical_w - 1);
    ly = std::clamp((py - out.y) * logical_h / std::max(1, out.h), 0, logical_h - 1);
}

int Sdl_Platform::Touch_Digitizer() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (Direct_Touch(SDL_GetTouchDevice(i))) return 0x80 | 0x40 | 0x01; // ready, multi-touch, integrated
    return 0;
}

// SDL gives finger positions as shares of the window (0..1, outside while a finger slides
// off): through the letterbox to logical units like the mouse, as one touch input record.
void Sdl_Platform::On_Finger(const SDL_TouchFingerEvent& f) {
    if (!window || !Direct_Touch(f.touchId)) return;
    int ww, wh, lx, ly;
    Window_Size(ww, wh);
    float fx = std::isfinite(f.x) ? std::clamp(f.x, -1.0f, 2.0f) : 0.0f;
    float fy = std::isfinite(f.y) ? std::clamp(f.y, -1.0f, 2.0f) : 0.0f;
    Logical_Pointer(static_cast<int>(fx * static_cast<float>(ww)),
                    static_cast<int>(fy * static_cast<float>(wh)), lx, ly);
    Finger_Phase phase = f.type == SDL_FINGERDOWN ? FINGER_DOWN
                         : f.type == SDL_FINGERUP ? FINGER_UP
                                                  : FINGER_MOVE;
    // Contact ids are never negative (those belong to the mouse's points).
    Input_OnFinger(phase, static_cast<int>(f.fingerId & 0x7fffffff), lx * 100, ly * 100, f.timestamp,
                   static_cast<int>(f.touchId & 0x7fffffff));
}

void Sdl_Platform::On_Key(const SDL_KeyboardEvent& k, bool down) {
    int vk = Sdl_KeyToVk(k.keysym.sym);
    if (!vk) return;
    if (!down) {
        Input_OnKeyUp(vk);
        return;
    }
    Input_OnKeyDown(vk);
    // Control characters arrive as characters too, as the text box expects.
    if (vk == 8 || vk == 9 || vk == 13) Input_OnChar(vk);
}

void Sdl_Platform::On_Window(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Input_OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input_OnFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Input_OnFocus(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Input_OnClose();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        Update_Output();
        break;
    default:
        break;
    }
}

void Sdl_Platform::Pump_Events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        int lx, ly;
        switch (e.type) {
        case SDL_QUIT:
            Input_OnClose();
            break;
        case SDL_WINDOWEVENT:
            On_Window(e.window);
            break;
        case SDL_KEYDOWN:
            On_Key(e.key, true);
            break;
        case SDL_KEYUP:
            On_Key(e.key, false);
            break;
        case SDL_TEXTINPUT: {
            std::string text = e.text.text;
            for (size_t i = 0; i < text.size();)
                Input_OnChar(static_cast<int>(Utf8_Next(text, i)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            On_Finger(e.tfinger);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break; // fingers come as touch events
            Logical_Pointer(e.motion.x, e.motion.y, lx, ly);
            Input_OnMouseMove(lx, ly);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers left, middle, right; the game numbers left, right, middle.
            int b = e.button.button == SDL_BUTTON_LEFT     ? 1
                    : e.button.button == SDL_BUTTON_RIGHT  ? 2
                    : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                           : 0;
            Logical_Pointer(e.button.x, e.button.y, lx, ly);
            Input_OnMouseMove(lx, ly);
            if (b) Input_OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input_OnWheel(e.wheel.y);
            break;
        default:
            Sdl_Pad_Event(e);
            break;
        }
    }
}
} // namespace

std::unique_ptr<Platform> Sdl_CreatePlatform() {
    // Fingers reach the game as touch events only, not as a second, pretend mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return nullptr;
    // Without a display SDL falls back to its invisible drivers; a player would see nothing,
    // so those count as no display unless asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
        SDL_Quit();
        return nullptr;
    }
    Sdl_Pad_Init(); // without it the game still plays by mouse and keyboard
    return std::make_unique<Sdl_Platform>();
}
