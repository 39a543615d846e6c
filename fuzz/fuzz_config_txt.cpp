// config.txt: the text is read into the settings as at start-up; every value must come out
// inside its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "fuzz/fuzz_support.h"
#include "shell/config.h"
#include "shell/players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    Config_Apply(std::string(reinterpret_cast<const char*>(data), size));
    if (CurrentPlayer < 0 || CurrentPlayer >= kConfigPlayers) abort();
    for (const std::string& name : PlayerNames)
        if (name.empty()) abort();
    float v = Players.fx_volume[CurrentPlayer];
    if (!(v >= 0 && v <= 1)) abort();
    return 0;
}
