// A saved match resumed and played: the bytes are "match_0.lvl" beside a running match file
// of level 6, and the match is resumed as a player's continue does, so the state is decoded,
// laid over the started level and played on for a few frames. The header's stamp is set to
// the match file's, so every input reaches the apply step instead of being passed over as
// another save's state.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "fuzz/fuzz_support.h"
#include "play/level_data.h"
#include "play/match_file.h"
#include "play/save_bytes.h"
#include "shell/players.h"
#include "engine/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_BootGame();
    CurrentPlayer = 0;
    Match_Delete();
    std::remove(LevelData_OldName(0).c_str());
    Match_File m;
    m.Lives = 3;
    m.Score = 1200;
    m.LevelFirst = 1;
    m.LevelCrt = 6;
    m.LevelCrt_IsRunning = 1;
    m.ScoreStartLevel = 1000;
    m.PcId = 400;
    uint8_t mch[MATCH_FILE_SIZE];
    Match_Encode(m, mch);
    if (!Fuzz_WriteSaveFile("match_0.mch", mch, sizeof mch)) return 0;
    std::vector<uint8_t> lvl(data, data + size);
    if (lvl.size() >= LD_HEADER_SIZE) {
        uint32_t stamp = Bytes_Hash(mch, sizeof mch);
        Bytes_PutI32(lvl.data() + 60, static_cast<int32_t>(stamp == 0 ? 1 : stamp));
    }
    if (!Fuzz_WriteSaveFile("match_0.lvl", lvl.data(), lvl.size())) return 0;
    if (Match_Load()) Fuzz_PlayFrames(30);
    Screen_Set(0);
    return 0;
}
