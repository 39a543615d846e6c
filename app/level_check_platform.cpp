// Checker platform: virtual clock and a renderer that draws nothing.
#include "app/level_check_platform.h"
#include <cstdio>
#include "engine/input.h"
#include "engine/null_renderer.h"

namespace {
// Time is virtual: only Present and Sleep_Ms move clock_ms, so Millisecs reads presented frames
// times frame_ms plus the ms slept, never wall time; with frame_ms 16, ten presents read 160.
struct Check_Platform : Platform {
    std::unique_ptr<Renderer> renderer;
    uint32_t clock_ms = 0;
    uint32_t frame_ms = 16;

    bool Open_Screen(int, int, int, int) override {
        // The null renderer is made on the first open only; a re-open keeps it, and opening always
        // succeeds.
        if (!renderer) renderer = Null_CreateRenderer();
        return true;
    }
    Renderer* Get_Renderer() override { return renderer.get(); }
    void Present(bool) override { clock_ms += frame_ms; }
    uint32_t Millisecs() override { return clock_ms; }
    void Sleep_Ms(int ms) override {
        // A sleep of zero or less leaves the clock where it is.
        if (ms > 0) clock_ms += static_cast<uint32_t>(ms);
    }
    void Pump_Events() override {}
    void Set_Title(const std::string&) override {}
    // With no window to show it in, the message goes to standard error.
    void Message_Box(const std::string& text, bool) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool Is_Minimised() override { return false; }
    bool Is_Maximised() override { return false; }
    bool Is_Visible() override { return true; }
    void Mouse_Move(int x, int y) override { Input_OnMouseMove(x, y); }
    void Mouse_Show() override {}
    bool Fixed_Frame_Time() override { return true; }
};
} // namespace

std::unique_ptr<Platform> LevelCheck_CreatePlatform(int frame_ms) {
    auto p = std::make_unique<Check_Platform>();
    // A frame time of zero or less falls back on 16 ms.
    p->frame_ms = static_cast<uint32_t>(frame_ms > 0 ? frame_ms : 16);
    return p;
}
