// The headless harness: boots the whole game in-process on the headless platform with a
// seed and a script, runs frames, and lets a test inspect state or the frame buffer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "shell/options.h"

struct Harness {
    // save_dir: the save folder to boot with (default: a fresh empty one named after the
    // running test).
    // draw false: frames are simulated but not drawn (Screen() is then empty).
    explicit Harness(uint32_t seed = 1, const std::string& script = "", int frame_ms = 16,
                     const std::string& save_dir = "", bool draw = true);
    ~Harness();
    bool booted = false;
    App_Options options;
    // Runs n main-loop iterations (fewer when the game quits).
    void Run(int frames);
    // Loads and registers the in-game screen and starts a new match at level: the level is
    // running with its ready box open.
    void StartLevel(int level);
    // The current frame buffer, 800 x 600 ARGB.
    std::vector<uint32_t> Screen();
    // Lines the game logged since the harness started.
    std::vector<std::string> log;
};

// Empties (or makes) the folder of the running test, named after it, and returns it. Each
// test starts with it as the save folder; each harness booted without one empties it again.
std::string Test_FreshSaveDir();
// A left click at (x, y) as a player makes it: the pointer moves there, the button goes down
// and comes up, a frame after each.
void Harness_Click(Harness& h, int x, int y);
// Key pressed (with `modifier` held around it, 0 for none) and let go, a frame each.
void Harness_Key(Harness& h, int key, int modifier = 0);
// Frames the platform has presented since the harness booted (its virtual clock / 16 ms).
int Harness_FramesPresented();
// Moves every line of a recorded script by `by` frames: a recorder numbers lines by the
// game's frame count, a replayed script by the platform's.
std::string Script_ShiftFrames(const std::string& script, int by);
