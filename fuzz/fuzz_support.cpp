#include "fuzz/fuzz_support.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "engine/platform.h"
#include "gui/modal.h"
#include "app/level_check_platform.h"
#include "chain/level_state.h"
#include "shell/log.h"
#include "app/main_loop.h"
#include "shell/options.h"
#include "shell/paths.h"
#include "app/startup.h"

namespace {
std::string g_dir;
}

void Fuzz_Init() {
    if (!g_dir.empty()) return;
    // The game's log only with FUZZ_LOG set to something: fuzz.sh runs with it empty, and a
    // log of every input slows the run and fills the disk (gigabytes in ten minutes).
    const char* log = getenv("FUZZ_LOG");
    Log_SetQuiet(log == nullptr || *log == '\0');
    struct stat st;
    std::string base = stat("/dev/shm", &st) == 0 ? "/dev/shm" : "/tmp";
    std::string tmpl = base + "/orbivale-fuzz-XXXXXX";
    if (!mkdtemp(tmpl.data())) abort();
    g_dir = tmpl;
    Paths_SetSaveDir(g_dir);
}

const std::string& Fuzz_SaveDir() {
    return g_dir;
}

bool Fuzz_WriteSaveFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string file = g_dir + "/" + name;
    FILE* f = fopen(file.c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}

void Fuzz_BootGame() {
    static bool booted = false;
    if (booted) return;
    Fuzz_Init();
    App_Options options;
    options.headless = true;
    options.seed_given = true;
    options.seed = 1;
    options.skip_logo = true;
    options.save_dir = g_dir;
    // Frames are simulated, not drawn: the targets look for faults in what was read.
    Platform_Set(LevelCheck_CreatePlatform(options.frame_ms));
    if (!App_Boot(options)) abort();
    booted = true;
}

void Fuzz_PlayFrames(int n) {
    Modal_Reset();
    Paused = 0;
    MainLoop_Run(n);
}
