// Headless harness over the real start-up and main loop.
#include "tests/harness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include "engine/gfx.h"
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "gui/modal.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "app/main_loop.h"
#include "editor/editor_preview.h"
#include "editor/editor_ui.h"
#include "play/trial_level.h"
#include "app/wiring.h"
#include "app/startup.h"
#include "gui/ingame_frame.h"
#include "play/match.h"

namespace {
Harness* g_current = nullptr;
void Capture(const std::string& line) {
    if (g_current) g_current->log.push_back(line);
}

// Every test starts alike, whatever ran before it in this process: the game's files go to an
// empty folder of its own, reads and writes go to the system, content comes from the embedded
// catalogue, every table of function references holds the game's own entries (a recorder an
// earlier test installed is gone) and no log hook of an earlier test is left. No key, button or
// pad stick is held, no level of the editor is still being tried (a level started later would
// be the tried one) and the editor screen is a fresh one (its panel on its first row).
struct Clean_Start : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Input_Reset();
        Trial = Trial_Level{};
        Editor_Preview_Stop();
        Editor_Rate_Stop(Editor_Ui_Get().rating);
        Editor_Ui_Get() = Editor_Ui{};
        Wiring_Install();
        Paths_SetSaveDir(Test_FreshSaveDir());
        Paths_SetReadFn(nullptr);
        Paths_SetWriteFn(nullptr);
        Paths_SetContentDir("");
        AssetPrefix = "incbin::";
        Log_SetHook(nullptr);
    }
};
const bool g_clean_start = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Clean_Start);
    return true;
}();
} // namespace

std::string Test_FreshSaveDir() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = t ? std::string(t->test_suite_name()) + "." + t->name() : "none";
    std::replace(name.begin(), name.end(), '/', '_');
    std::string dir = ::testing::TempDir() + "orbivale_test_" + name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}

Harness::Harness(uint32_t seed, const std::string& script, int frame_ms, const std::string& save_dir,
                 bool draw) {
    g_current = this;
    Log_SetHook(Capture);
    Log_SetQuiet(true);
    options.headless = true;
    options.seed_given = true;
    options.seed = seed;
    options.frame_ms = frame_ms;
    // The game's files go to a folder of the test run, never the player's own: a fresh empty
    // one for each harness, named after the test (ctest runs tests in parallel processes).
    options.save_dir = save_dir.empty() ? Test_FreshSaveDir() : save_dir;
    Headless_Config hc;
    hc.frame_ms = frame_ms;
    hc.script = Script_Parse(script);
    hc.draw = draw;
    Platform_Set(Headless_CreatePlatform(hc));
    booted = App_Boot(options);
}

Harness::~Harness() {
    App_Shutdown();
    Platform_Set(nullptr);
    Log_SetHook(nullptr);
    Log_SetQuiet(false);
    g_current = nullptr;
}

void Harness::Run(int frames) {
    MainLoop_Run(frames);
}

std::vector<uint32_t> Harness::Screen() {
    std::vector<uint32_t> pixels;
    Gfx_ReadScreen(pixels);
    return pixels;
}

void Harness::StartLevel(int level) {
    Modal_Reset(); // a first run's welcome box
    InGame_Load();
    InGame_Register();
    Match_StartAt(level);
}

void Harness_Click(Harness& h, int x, int y) {
    Input_OnMouseMove(x, y);
    h.Run(1);
    Input_OnMouseButton(1, true);
    h.Run(1);
    Input_OnMouseButton(1, false);
    h.Run(1);
}

void Harness_Key(Harness& h, int key, int modifier) {
    if (modifier) Input_OnKeyDown(modifier);
    Input_OnKeyDown(key);
    h.Run(1);
    Input_OnKeyUp(key);
    if (modifier) Input_OnKeyUp(modifier);
    h.Run(1);
}

int Harness_FramesPresented() {
    return static_cast<int>(Platform_Get()->Millisecs() / 16);
}

std::string Script_ShiftFrames(const std::string& script, int by) {
    std::string out;
    size_t at = 0;
    while (at < script.size()) {
        size_t end = script.find('\n', at);
        if (end == std::string::npos) end = script.size();
        std::string line = script.substr(at, end - at);
        size_t space = line.find(' ');
        if (space != std::string::npos)
            out += std::to_string(std::stoi(line.substr(0, space)) + by) + line.substr(space) + "\n";
        at = end + 1;
    }
    return out;
}
