// Shared by the tests that read the shipped content from the embedded files: a file's text
// and bytes, and the first level of a pack that names a board (the generator carves the board
// from that level's tracks).
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "content/manifest.h"
#include "content/text_int.h"
#include "shell/resource.h"

inline std::string Content_Text(const std::string& name) {
    const Resource_Entry* r = Resource_Find(name);
    return r ? std::string(reinterpret_cast<const char*>(r->bytes), r->size) : "";
}

inline std::vector<uint8_t> Content_Bytes(const std::string& name) {
    const Resource_Entry* r = Resource_Find(name);
    return r ? std::vector<uint8_t>(r->bytes, r->bytes + r->size) : std::vector<uint8_t>();
}

// The first level of `pack` whose BOARD= is `board`, or 0.
inline int Content_FirstLevelOfBoard(int pack, int board) {
    for (int n = 1; n <= kManifestPacks[pack].levels; ++n) {
        std::string level = Content_Text(Manifest_LevelName(pack, n));
        size_t at = level.find("BOARD=");
        if (at != std::string::npos && Text_ToInt(level.c_str() + at + 6, level.size() - at - 6) == board)
            return n;
    }
    return 0;
}
