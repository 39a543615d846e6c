// config.bin: the bytes are read over the tables as at start-up; the tables written back as
// a file and read again must give the same tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "fuzz/fuzz_support.h"
#include "shell/players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    Players_Reset();
    Players_Decode(data, size);
    static Players_Tables first;
    memcpy(&first, &Players, sizeof first);
    std::vector<uint8_t> image = Players_Image();
    Players_Reset();
    Players_Decode(image.data(), image.size());
    if (memcmp(&first, &Players, sizeof first) != 0) abort();
    return 0;
}
