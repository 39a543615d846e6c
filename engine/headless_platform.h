// The headless platform: no window; a virtual millisecond clock that only sleeps and frame
// presents advance (each frame takes exactly frame_ms); scripted input; the software renderer.
#pragma once
#include <memory>
#include <vector>
#include "engine/platform.h"
#include "engine/script.h"

struct Headless_Config {
    int frame_ms = 16;                  // virtual duration of one frame
    std::vector<Script_Event> script;   // events by frame number (frames presented so far)
    bool draw = true;                   // false: frames are simulated, not drawn (no pixels)
};

std::unique_ptr<Platform> Headless_CreatePlatform(const Headless_Config& config);
// An event reaching the headless platform now, as a real window's may at any moment of a
// frame: the next pump hands it over. Does nothing when the platform is not headless.
void Headless_Post(const Script_Event& event);
