// Level-state files: the bytes are decoded as a resume decodes them (header, sections and
// records, each checked against the length); every decoded section must have its count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "fuzz/fuzz_support.h"
#include "play/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    LD_File f;
    if (!LevelData_Decode(data, size, f)) return 0;
    const LD_Header& h = f.header;
    if (static_cast<int>(f.pieces.size()) != h.pieces_count ||
        static_cast<int>(f.paths.size()) != h.paths_count ||
        static_cast<int>(f.items.size()) != h.items_count ||
        static_cast<int>(f.rev.size()) != h.pieces_rev_count)
        abort();
    return 0;
}
