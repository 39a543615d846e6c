// Match files: the bytes are the current player's "match_0.mch" and the continue box's load
// reads them as a player's resume does; a match it accepts is played on for a few frames.
#include <cstddef>
#include <cstdint>
#include "fuzz/fuzz_support.h"
#include "play/match_file.h"
#include "shell/players.h"
#include "engine/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_BootGame();
    CurrentPlayer = 0;
    Match_Delete();
    if (!Fuzz_WriteSaveFile("match_0.mch", data, size)) return 0;
    if (Match_Load()) Fuzz_PlayFrames(30);
    Screen_Set(0);
    return 0;
}
