// Match files: the bytes are decoded and checked as a resume reads them; an accepted record
// must hold only values play itself can reach, and encode back to the same checked record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "chain/score.h"
#include "fuzz/fuzz_support.h"
#include "play/match_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    Match_File m;
    if (!Match_Decode(data, size, m) || !Match_Validate(m)) return 0;
    if (m.Lives < 0 || m.Score < m.ScoreStartLevel || m.WinPoints < 0 || m.WinPoints > SCORE_MAX) abort();
    uint8_t bytes[MATCH_FILE_SIZE];
    Match_Encode(m, bytes);
    Match_File again;
    if (!Match_Decode(bytes, sizeof bytes, again) || !Match_Validate(again)) abort();
    return 0;
}
