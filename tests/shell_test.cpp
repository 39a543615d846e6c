// Main loop, screen states, suspension, timing and quitting, through the headless harness.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "engine/gfx_page.h"
#include "engine/renderer.h"
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "app/app_hooks.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/options.h"
#include "shell/random.h"
#include "engine/screen.h"
#include "engine/timing.h"
#include "tests/harness.h"

namespace {
struct Timing_Fixture : ::testing::Test {
    void SetUp() override {
        Platform_Set(Headless_CreatePlatform({}));
        App_StateReset();
    }
    void TearDown() override { Platform_Set(nullptr); }
    void Advance(int ms) { Platform_Get()->Sleep_Ms(ms); }
};
} // namespace

TEST_F(Timing_Fixture, FirstUpdateOnlyRestartsTimingAt16Ms) {
    Advance(500);
    Timing_Update();
    EXPECT_FLOAT_EQ(FrameTime, 16);
    EXPECT_FLOAT_EQ(FrameDt, 0.016f);
    EXPECT_EQ(TimingReset, 0);
    Advance(20);
    Timing_Update();
    EXPECT_FLOAT_EQ(FrameTime, 20);
    EXPECT_EQ(InstFps, 50);
}

TEST_F(Timing_Fixture, ZeroMsFrameKeepsTheFrameRates) {
    Timing_Update();
    LevelFrameCounter = 10;
    Advance(25);
    Timing_Update();
    ASSERT_EQ(InstFps, 40);
    int avg = AvgFps;
    Timing_Update();
    EXPECT_FLOAT_EQ(FrameTime, 0);
    EXPECT_EQ(InstFps, 40);
    EXPECT_EQ(AvgFps, avg);
}

TEST_F(Timing_Fixture, StallIsClampedTo200Ms) {
    Timing_Update();
    Advance(5000);
    Timing_Update();
    EXPECT_FLOAT_EQ(FrameTime, 200);
    EXPECT_FLOAT_EQ(FrameDt, 0.2f);
}

TEST(ShellTest, HeadlessFramesAdvanceByTheFixedFrameTime) {
    Harness h(1, "", 20);
    ASSERT_TRUE(h.booted);
    h.Run(5);
    EXPECT_EQ(FrameCounter, 5);
    EXPECT_FLOAT_EQ(FrameTime, 20);
    EXPECT_EQ(ScreenState, 0);
}

// Script events of frame N arrive once N frames have been presented, so the quit check at the
// end of that frame's iteration already sees them.
// The chord counts however its keys fall about a frame's edge: Escape held and then Ctrl, or
// Ctrl held and Escape tapped with Ctrl let go before the next frame (as a fast hand or a test
// tool sends them), with either Ctrl.
TEST(ShellTest, CtrlEscapeQuitsButEscapeAloneDoesNot) {
    struct Case {
        const char* name;
        const char* script;
        int quit_frame; // 0: no quit
    };
    const Case cases[] = {
        {"Escape held, then Ctrl", "2 key_down 27\n4 key_down 162\n", 4},
        {"Ctrl held, Escape tapped as Ctrl goes up", "2 key_down 162\n4 key 27\n4 key_up 162\n", 4},
        {"right Ctrl", "2 key_down 163\n4 key 27\n4 key_up 163\n", 4},
        {"Escape alone", "2 key 27\n4 key_down 27\n", 0},
        {"Ctrl let go before Escape", "2 key_down 162\n3 key_up 162\n5 key 27\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(1, c.script);
        h.Run(3);
        EXPECT_EQ(QuitRequested, 0);
        h.Run(10);
        EXPECT_EQ(QuitRequested, c.quit_frame ? 1 : 0);
        if (c.quit_frame) {
            EXPECT_EQ(FrameCounter, c.quit_frame);
        }
    }
}

TEST(ShellTest, CloseBoxQuits) {
    Harness h(1, "3 close\n");
    h.Run(100);
    EXPECT_EQ(FrameCounter, 3);
}

// The pixels every live picture and glyph page holds, in bytes.
size_t Live_Picture_Bytes() {
    size_t bytes = 0;
    for (const auto& page : Page_All())
        for (const Gfx_Frame* f : page->frames)
            bytes += f->pixels.size() * sizeof(uint32_t);
    return bytes;
}

// A start begins afresh whatever the start before it left (a relaxed match with one life), and
// gives back what that one loaded (pictures, fonts and their glyphs), so a process that starts
// the game again and again (the tests) holds one start's worth. The menu and level 1 are shown
// each time, so their text has made its glyphs.
TEST(ShellTest, StartingAgainInOneProcessBeginsAfreshAndHoldsOneStartsPictures) {
    std::vector<size_t> held;
    for (int start = 0; start < 3; ++start) {
        {
            Harness h(1, "");
            EXPECT_EQ(Relaxed_Mode, 0);
            EXPECT_EQ(Lives, 4);
            h.Run(5);
            h.StartLevel(1);
            h.Run(30);
            Relaxed_Mode = 1;
            Lives = 1;
        }
        held.push_back(Live_Picture_Bytes());
    }
    EXPECT_GT(held[1], 10u << 20);
    EXPECT_EQ(held[2], held[1]);
}

TEST(ShellTest, CtrlISetsDebugModeForTheRestOfTheRun) {
    Harness h(1, "1 key_down 162\n1 key 73\n3 key_up 162\n");
    h.Run(2);
    EXPECT_EQ(DebugMode, 1);
    h.Run(5);
    EXPECT_EQ(DebugMode, 1);
}

TEST(ShellTest, MinimisingSuspendsIntoState8AndRestoringReturns) {
    Harness h(1, "2 minimise\n6 restore\n");
    WindowedMode = 1;
    Screen_Register(1, {nullptr, nullptr, nullptr});
    ScreenState = 1;
    h.Run(3);
    EXPECT_EQ(ScreenState, 8);
    EXPECT_EQ(SuspendMode, 1);
    EXPECT_EQ(SavedScreenState, 1);
    h.Run(4);
    EXPECT_EQ(ScreenState, 1);
    EXPECT_EQ(SuspendMode, 0);
}

TEST(ShellTest, FocusLossInAVisibleWindowKeepsTheScreen) {
    Harness h(1, "2 focus_lost\n5 focus_gained\n");
    WindowedMode = 1;
    ScreenState = 1;
    h.Run(3);
    EXPECT_EQ(ScreenState, 1);
    EXPECT_EQ(SuspendMode, 2);
    h.Run(3);
    EXPECT_EQ(SuspendMode, 0);
}

TEST(ShellTest, FocusLossInFullScreenSuspendsIntoState8) {
    Harness h(1, "2 focus_lost\n");
    WindowedMode = 0;
    h.Run(3);
    EXPECT_EQ(ScreenState, 8);
    EXPECT_EQ(SuspendMode, 1);
}

namespace {
int g_saved_mode = -1;
void Remember_Mode(int windowed) {
    g_saved_mode = windowed;
}
} // namespace

TEST(ShellTest, MaximisingTheWindowSwitchesToFullScreenAndStoresIt) {
    Harness h(1, "2 maximise\n");
    WindowedMode = 1;
    App_GetHooks().window_mode_saved = Remember_Mode;
    h.Run(3);
    App_GetHooks().window_mode_saved = nullptr;
    EXPECT_EQ(WindowedMode, 0);
    EXPECT_EQ(g_saved_mode, 0);
}

namespace {
std::string g_steps;
void Enter1() {
    g_steps += "enter1 ";
}
void Leave1() {
    g_steps += "leave1 ";
}
} // namespace

TEST(ShellTest, SettingTheCurrentScreenRunsLeaveThenEnter) {
    Harness h;
    Screen_Register(1, {Enter1, Leave1, nullptr});
    g_steps.clear();
    Screen_Set(1);
    Screen_Set(1);
    EXPECT_EQ(g_steps, "enter1 leave1 enter1 ");
    EXPECT_EQ(ScreenState, 1);
}

TEST(ShellTest, SameSeedGivesTheSameRandomSequence) {
    Rand_Seed(42);
    int a[5];
    for (int& v : a)
        v = Rand(0, 1000);
    Rand_Seed(42);
    for (int v : a)
        EXPECT_EQ(Rand(0, 1000), v);
    for (int i = 0; i < 200; ++i) {
        float r = Rnd(2, 1);
        EXPECT_GE(r, 1);
        EXPECT_LT(r, 2);
    }
}

namespace {
// The options a command line set, "name=value" for each that is not at its default.
std::string Set_Options(const App_Options& o) {
    const App_Options d;
    std::string s;
    auto put = [&](bool set, const std::string& what) {
        if (set) s += (s.empty() ? "" : " ") + what;
    };
    put(o.windowed, "windowed");
    put(o.fullscreen, "fullscreen");
    put(o.headless, "headless");
    put(o.frames != d.frames, "frames=" + std::to_string(o.frames));
    put(o.frame_ms != d.frame_ms, "frame_ms=" + std::to_string(o.frame_ms));
    put(o.seed_given, "seed=" + std::to_string(o.seed));
    put(!o.script.empty(), "script=" + o.script);
    for (const App_Options::Screenshot& shot : o.screenshots)
        put(true, "screenshot=" + shot.file + "@" + std::to_string(shot.frame));
    put(o.level != d.level, "level=" + std::to_string(o.level));
    put(o.autoplay, "autoplay");
    put(o.autoplay_input != d.autoplay_input, "input=" + std::to_string(o.autoplay_input));
    put(!o.save_dir.empty(), "save_dir=" + o.save_dir);
    put(!o.content_dir.empty(), "content_dir=" + o.content_dir);
    put(!o.bench.empty(), "bench=" + o.bench);
    put(o.editor, "editor=" + o.editor_source);
    put(!o.rate_dir.empty(), "rate=" + o.rate_dir);
    put(o.title_clock, "title_clock");
    put(o.skip_logo, "skip_logo");
    return s;
}
} // namespace

TEST(OptionsTest, CommandLineCases) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        const char* set; // what the options hold afterwards
    };
    const Case cases[] = {
        {{"--headless", "--frames", "120", "--screenshot", "a.png@30", "--screenshot", "b.png@90"},
         true,
         "headless frames=120 screenshot=a.png@30 screenshot=b.png@90"},
        {{"--seed", "7", "--frame-ms", "10", "--fullscreen", "--windowed"},
         true,
         "windowed frame_ms=10 seed=7"},
        {{"--screenshot", "shot.png", "--level", "148", "--autoplay-input", "keys"},
         true,
         "screenshot=shot.png@-1 level=148 autoplay input=1"},
        {{"--save-dir", "s", "--content-dir", "c", "--script", "k.txt", "--bench", "gl-level", "60", "600"},
         true,
         "script=k.txt save_dir=s content_dir=c bench=gl-level 60 600"},
        {{"--windowed", "--title-clock"}, true, "windowed title_clock skip_logo"},
        {{"--editor", "levels/bridge", "--seed", "3"}, true, "seed=3 editor=levels/bridge"},
        {{"--editor", "--headless"}, true, "headless editor="},
        {{"--rate-level", "lv"}, true, "rate=lv"},
        {{"--rate-level"}, false, ""},
        {{"--frames"}, false, ""},
        {{"--frames", "x"}, false, ""},
        {{"--frame-ms", "0"}, false, ""},
        {{"--level", "149"}, false, ""},
        {{"--autoplay-input", "feet"}, false, ""},
        {{"--bogus"}, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = {const_cast<char*>("orbivale")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        App_Options o;
        std::string err;
        EXPECT_EQ(Options_Parse(static_cast<int>(argv.size()), argv.data(), o, err), c.ok) << c.args[0];
        if (c.ok) {
            EXPECT_EQ(Set_Options(o), c.set);
        } else {
            EXPECT_NE(err, "") << c.args[0];
        }
    }
}
