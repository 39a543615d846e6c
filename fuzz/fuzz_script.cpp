// --script files: parsed as the command line does, then played into the headless platform (frames simulated,
// not drawn) frame by frame, so every event kind reaches the input service (touch events the touch manager,
// as after a screen opening).
#include <cstddef>
#include <cstdint>
#include <string>
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/script.h"
#include "fuzz/fuzz_support.h"
#include "touch/multi_touch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    Headless_Config config;
    config.draw = false;
    config.script = Script_Parse(std::string(reinterpret_cast<const char*>(data), size));
    int last = 0;
    for (const Script_Event& e : config.script)
        if (e.frame > last) last = e.frame;
    if (last > 2000) last = 2000;
    Input_Reset();
    Platform_Set(Headless_CreatePlatform(config));
    Platform* platform = Platform_Get();
    platform->Open_Screen(800, 600, 0, 0);
    Touch_ScreenOpened();
    for (int f = 0; f <= last + 1; ++f) {
        platform->Pump_Events();
        platform->Present(false);
    }
    Touch_Reset();
    Platform_Set(nullptr);
    return 0;
}
