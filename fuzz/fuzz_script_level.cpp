// A script played into a running level: the game is booted once; each input is a --script
// text whose events reach level 6 in play through the real pointer, gun, hammer, focus ring
// and dialogs, frame by frame (at most 600 frames), on a headless platform that simulates
// frames without drawing them. The hammer starts charged to one of its three levels (or
// empty), picked by the input's length, so clicks reach every smash as well as the gun.
#include <cstddef>
#include <cstdint>
#include <string>
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/script.h"
#include "fuzz/fuzz_support.h"
#include "gui/ingame_frame.h"
#include "gui/modal.h"
#include "play/match.h"
#include "shell/app_state.h"
#include "app/main_loop.h"
#include "chain/level_state.h"
#include "chain/level_values.h"
#include "touch/multi_touch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMaxFrames = 600;
    Fuzz_BootGame();
    Headless_Config config;
    config.draw = false;
    config.script = Script_Parse(std::string(reinterpret_cast<const char*>(data), size));
    int last = 0;
    for (const Script_Event& e : config.script)
        if (e.frame > last) last = e.frame;
    Input_Reset();
    Platform_Set(Headless_CreatePlatform(config));
    Platform_Get()->Open_Screen(800, 600, 0, 0);
    Touch_ScreenOpened();
    Modal_Reset();
    InGame_Load();
    InGame_Register();
    Match_StartAt(6);
    // The level's start empties the hammer, so the charge is set after the first frame.
    MainLoop_Run(1);
    const int kCharge[] = {0, 300, 900, 2400};
    NoHammer = 0;
    HammerScore = kCharge[size % 4];
    MainLoop_Run(last + 1 < kMaxFrames ? last + 1 : kMaxFrames - 1);
    Modal_Reset();
    Screen_Set(0);
    Touch_Reset();
    QuitRequested = 0;
    return 0;
}
