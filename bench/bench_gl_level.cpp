// The OpenGL level benchmark: the game boots in a window with the frame limiter off, the
// built-in player plays a level, and every frame is timed to the end of its drawing
// (glFinish). The game's clock steps 16 ms a frame, so every run draws the same scene. Prints
// the figures of gl_frame_figures.h. The shot variant draws the same play on the software
// renderer too and compares one frame of both.
#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "bench/bench_list.h"
#include "bench/gl_frame_figures.h"
#include "bench/picture_compare.h"
#include "engine/gfx_state.h"
#include "engine/platform.h"
#include "engine/soft_renderer.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/sdl_platform.h"
#include "bot/autoplay.h"
#include "shell/app_state.h"
#include "app/main_loop.h"
#include "shell/options.h"
#include "app/startup.h"

namespace {
// The game sees every frame as one of 16 ms, as at 60 Hz, whatever the drawing costs: every
// run plays the same scene (weather and effects thin themselves out at low frame rates).
void Fixed_Game_Clock() {
    FrameTime = 16;
    FrameDt = 0.016f;
    InstFps = AvgFps = 62;
}

// A fresh save folder, so the benchmark neither reads nor changes a player's files.
std::string Temp_Save_Dir() {
    char dir[] = "/tmp/orbivale-bench-XXXXXX";
    return mkdtemp(dir) ? std::string(dir) : std::string("/tmp");
}

// Draws every frame on the OpenGL renderer and on a software one; only the OpenGL renderer
// makes textures and counts draw calls.
struct Tee_Renderer final : Renderer {
    Renderer* gl = nullptr;
    std::unique_ptr<Renderer> soft = Soft_CreateRenderer();
    bool capture = false; // the next finished frame is read back from both
    std::vector<uint32_t> soft_px, gl_px;
    void Begin_Frame() override { gl->Begin_Frame(), soft->Begin_Frame(); }
    void Draw_Triangles(Gfx_Frame* tex, int blend, const Gfx_Vertex* v, int count) override {
        gl->Draw_Triangles(tex, blend, v, count);
        soft->Draw_Triangles(tex, blend, v, count);
    }
    void Set_Viewport(int x, int y, int w, int h) override {
        gl->Set_Viewport(x, y, w, h);
        soft->Set_Viewport(x, y, w, h);
    }
    void End_Frame() override {
        gl->End_Frame();
        soft->End_Frame();
        if (!capture) return;
        capture = false;
        soft->Read_Pixels(soft_px);
        gl->Read_Pixels(gl_px);
    }
    int Draw_Calls() const override { return gl->Draw_Calls(); }
    bool Read_Pixels(std::vector<uint32_t>& out) override { return gl->Read_Pixels(out); }
    int Generation() const override { return gl->Generation(); }
    void Prepare_Textures() override { gl->Prepare_Textures(); }
    bool Makes_Textures() const override { return true; }
    void Free_Page(Gfx_Page& page) override { gl->Free_Page(page); }
};

// The SDL platform with the tee in front of its renderer.
struct Tee_Platform final : Platform {
    std::unique_ptr<Platform> sdl;
    Tee_Renderer tee;
    bool Open_Screen(int w, int h, int depth, int hertz) override {
        return sdl->Open_Screen(w, h, depth, hertz);
    }
    Renderer* Get_Renderer() override {
        tee.gl = sdl->Get_Renderer();
        return tee.gl ? &tee : nullptr;
    }
    void Present(bool vsync) override { sdl->Present(vsync); }
    uint32_t Millisecs() override { return sdl->Millisecs(); }
    void Sleep_Ms(int ms) override { sdl->Sleep_Ms(ms); }
    void Pump_Events() override { sdl->Pump_Events(); }
    void Set_Title(const std::string& title) override { sdl->Set_Title(title); }
    void Message_Box(const std::string& text, bool serious) override { sdl->Message_Box(text, serious); }
    bool Is_Minimised() override { return sdl->Is_Minimised(); }
    bool Is_Maximised() override { return sdl->Is_Maximised(); }
    bool Is_Visible() override { return sdl->Is_Visible(); }
    void Mouse_Move(int x, int y) override { sdl->Mouse_Move(x, y); }
    void Mouse_Show() override { sdl->Mouse_Show(); }
};

// Boots the game in an OpenGL window (through the tee when one is given) straight into the
// level, with the built-in player at the controls and the frame limiter off.
bool Boot_Level(const char* scene, int level, Tee_Platform* tee) {
    std::unique_ptr<Platform> platform = Sdl_CreatePlatform();
    if (!platform) {
        std::printf("%s skipped: no display\n", scene);
        delete tee;
        return false;
    }
    if (tee) {
        tee->sdl = std::move(platform);
        platform.reset(tee);
    }
    Platform_Set(std::move(platform));
    App_Options o;
    o.windowed = true;
    o.level = level;
    o.autoplay = true;
    o.seed_given = true;
    o.seed = 1;
    o.skip_logo = true;
    o.save_dir = Temp_Save_Dir();
    if (!App_Boot(o)) {
        std::printf("%s skipped: the screen did not open\n", scene);
        Platform_Set(nullptr);
        return false;
    }
    std::printf("%s renderer: %s, %s\n", scene, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    Autoplay_Config ac;
    ac.seed = 1;
    Autoplay_Start(ac);
    Gfx_M().limiter.Arm(0, 0); // the limiter off: frames as fast as they can be drawn
    return true;
}

void Play_Frame(void*) {
    MainLoop_Iteration();
    Fixed_Game_Clock(); // before the player reads the frame time
    Autoplay_AfterFrame();
}
} // namespace

int Bench_GlLevel(int level, int frames) {
    level = std::clamp(level <= 0 ? 1 : level, 1, 148);
    frames = frames <= 0 ? 600 : frames;
    if (!Boot_Level("gl-level", level, nullptr)) return 0;
    Gl_Frame_Figures f;
    f.Start();
    for (int i = 0; i < frames && QuitRequested != 1; ++i)
        f.Frame(Play_Frame, nullptr);
    f.Print("gl-level", level);
    App_Shutdown();
    Platform_Set(nullptr);
    return 0;
}

int Bench_GlShot(int level, int frame) {
    level = std::clamp(level <= 0 ? 1 : level, 1, 148);
    frame = frame <= 0 ? 300 : frame;
    auto* tee = new Tee_Platform(); // owned by the platform slot once booted
    if (!Boot_Level("gl-shot", level, tee)) return 0;
    for (int i = 0; i < frame && QuitRequested != 1; ++i) {
        tee->tee.capture = i == frame - 1;
        Play_Frame(nullptr);
    }
    std::string name = "level-" + std::to_string(level);
    Picture_CompareReport(name.c_str(), tee->tee.soft_px, tee->tee.gl_px);
    App_Shutdown();
    Platform_Set(nullptr);
    return 0;
}
