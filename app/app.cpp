// Command line, platform choice, start-up and the main loop.
#include "app/app.h"
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>
#include "app/chain_view.h"
#include "engine/gfx.h"
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "gui/modal.h"
#include "engine/script.h"
#include "bot/autoplay.h"
#include "bot/autoplay_game.h"
#include "app/level_check.h"
#include "app/level_check_platform.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "app/graphics_start.h"
#include "shell/log.h"
#include "app/main_loop.h"
#include "shell/options.h"
#include "engine/screen.h"
#include "app/startup.h"

namespace {
// The --screenshot pictures still to write (each at its frame, the rest when the run ends).
std::vector<App_Options::Screenshot> g_shots;
// A --level run of the built-in player says once how its level ended.
struct Level_End {
    int level = 0; // the level asked for; 0 nothing to say
    bool said = false;
};
Level_End g_level_end;
volatile std::sig_atomic_t g_terminate = 0; // SIGTERM arrived: end the loop like a window close

void On_Terminate(int) {
    g_terminate = 1;
}

void Write_Screenshot(const std::string& file) {
    std::vector<uint32_t> pixels;
    if (!Gfx_ReadScreen(pixels) || !Gfx_WritePng(file, pixels.data(), ScreenWidth, ScreenHeight))
        Log_Line("Can't write the screenshot " + file);
}

// Writes the pictures due: those of this frame, or every one left when `at_end`.
void Write_Screenshots(bool at_end) {
    for (size_t i = 0; i < g_shots.size();) {
        if (at_end || g_shots[i].frame == FrameCounter) {
            Write_Screenshot(g_shots[i].file);
            g_shots.erase(g_shots.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void Say_Level_End() {
    if (!g_level_end.level || g_level_end.said || LevelCrt != g_level_end.level || !(Winning || Losing))
        return;
    g_level_end.said = true;
    std::printf("autoplay: level %d %s, score %d, %d frames\n", LevelCrt, Winning ? "won" : "lost", Score,
                FrameCounter);
    std::fflush(stdout);
}

// "Orbivale @1234": the game time in ms since the first frame, for a test that drives the
// real window with outside events and must send each at the game time its script names,
// however slowly a loaded machine draws. Updated every 50 ms of game time.
struct Title_Clock {
    bool on = false;
    double ms = 0;
    int shown = -1;
};
Title_Clock g_clock;

void Title_Clock_Frame() {
    g_clock.ms += FrameTime;
    int now = static_cast<int>(g_clock.ms);
    if (g_clock.shown >= 0 && now - g_clock.shown < 50) return;
    g_clock.shown = now;
    if (Platform* p = Platform_Get()) p->Set_Title(GameTitle + " @" + std::to_string(now));
}

// With the title clock, every mouse press and release and every key press is logged at the
// game time it came, so a test that lost one can tell an event that never came from one the
// game passed over.
void Log_Input(const Input_Event& e) {
    const char* what = e.id == EVENT_MOUSEDOWN ? "button down" : e.id == EVENT_MOUSEUP ? "button up"
                                                            : e.id == EVENT_KEYDOWN ? "key"
                                                                                    : nullptr;
    if (!what) return;
    Log_Line("input: " + std::string(what) + " " + std::to_string(e.data) + " at " + std::to_string(e.x) + "," +
             std::to_string(e.y) + " @" + std::to_string(static_cast<int>(g_clock.ms)) + " screen " +
             std::to_string(ScreenState) + (Modal_Active() ? " dialog" : ""));
}

void After_Frame() {
    if (g_terminate) QuitRequested = 1;
    if (g_clock.on) Title_Clock_Frame();
    Say_Level_End();
    if (AutoGame_Active())
        AutoGame_AfterFrame();
    else
        Autoplay_AfterFrame();
    Write_Screenshots(false);
}

bool Load_Script(const std::string& file, std::vector<Script_Event>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = Script_Parse(ss.str());
    return true;
}

std::unique_ptr<Platform> Make_Platform(const App_Options& o, Platform_Factory sdl_factory) {
    if (!o.headless && sdl_factory) return sdl_factory();
    // A whole game played headless with nothing to look at: the frames are not drawn, so the
    // run takes as long as its simulation.
    if (o.autoplay && o.level <= 0 && o.screenshots.empty() && o.script.empty())
        return LevelCheck_CreatePlatform(o.frame_ms);
    Headless_Config hc;
    hc.frame_ms = o.frame_ms;
    if (!o.script.empty() && !Load_Script(o.script, hc.script)) Log_Line("Can't read the script " + o.script);
    return Headless_CreatePlatform(hc);
}
} // namespace

int App_Main(int argc, char** argv, Platform_Factory sdl_factory, Bench_Runner bench) {
    App_Options o;
    std::string error;
    if (!Options_Parse(argc, argv, o, error)) {
        std::fprintf(stderr, "orbivale: %s (try --help)\n%s\n", error.c_str(), Options_Usage());
        return 2;
    }
    if (o.help || o.version) {
        if (o.version) std::printf("orbivale %s\n", Options_Version());
        if (o.help) std::printf("%s\n%s", Options_Usage(), Options_Help());
        return 0;
    }
    if (!o.bench.empty()) {
        if (bench) return bench(o.bench);
        std::fprintf(stderr, "no benchmarks in this build\n");
        return 2;
    }
    if (o.check_levels) return LevelCheck_Main(o);
    std::unique_ptr<Platform> platform = Make_Platform(o, sdl_factory);
    if (!platform) {
        std::fprintf(stderr, "%s\n", kScreenFailedText);
        return 1;
    }
    Platform_Set(std::move(platform));
    if (!App_Boot(o)) {
        std::fprintf(stderr, "%s\n", kScreenFailedText);
        Platform_Set(nullptr);
        return 1;
    }
    if (!o.path_file.empty()) {
        // Development view: one path file rolls on the menu's screen slot.
        if (!ChainView_Load(o.path_file)) {
            std::fprintf(stderr, "can't load the path file %s\n", o.path_file.c_str());
            Platform_Set(nullptr);
            return 1;
        }
        Screen_Register(0, {nullptr, nullptr, ChainView_Frame});
    }
    if (o.autoplay) {
        Autoplay_Config ac;
        ac.seed = o.seed;
        ac.input = o.autoplay_input;
        ac.profile = o.profile;
        ac.endless = o.autoplay_endless;
        // With --level it plays that level on; without, the whole game from the main menu.
        if (o.level > 0)
            Autoplay_Start(ac), g_level_end.level = o.level;
        else
            AutoGame_Start(ac);
    }
    g_shots = o.screenshots;
    g_clock.on = o.title_clock;
    if (g_clock.on) Input_AddHook(Log_Input, 0);
    std::signal(SIGTERM, On_Terminate);
    MainLoop_Run(o.frames, After_Frame);
    // However the run ends (window closed, Ctrl+Esc, the frame limit, SIGTERM), nothing of the
    // match is lost.
    App_SaveOnQuit();
    AutoGame_Finish();
    Write_Screenshots(true);
    App_Shutdown();
    Platform_Set(nullptr);
    return 0;
}
