// Finding the tracks of a board for the board art.
#include "tools/contentgen/gen_track.h"
#include <cstdint>
#include <string>
#include <vector>
#include "tools/contentgen/gen_write.h"
#include "content/manifest.h"
#include "content/path_file.h"
#include "content/text_int.h"
#include "shell/paths.h"

namespace {
std::string Read_Text(const std::string& name) {
    std::vector<uint8_t> bytes;
    // An unreadable file yields an empty string, which holds no BOARD= and so is skipped as a
    // non-match.
    if (!Gen_ReadFile(Paths_ContentFile(name), bytes)) return "";
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

bool Gen_LoadBoardTracks(int pack, int board, PathFile_Data& out) {
    out.count = 0;
    // Levels are numbered from 1. Only the first BOARD= in a level counts, and its number is
    // parsed from the text after those 6 characters up to the end.
    for (int n = 1; n <= kManifestPacks[pack].levels; ++n) {
        std::string level = Read_Text(Manifest_LevelName(pack, n));
        size_t at = level.find("BOARD=");
        if (at == std::string::npos || Text_ToInt(level.c_str() + at + 6, level.size() - at - 6) != board)
            continue;
        std::string path = Read_Text(Manifest_PathName(pack, n));
        Path_File_Read(reinterpret_cast<const uint8_t*>(path.data()), path.size(), Manifest_PathName(pack, n),
                       out);
        // Returns true as soon as the first matching level's path file has been passed to
        // Path_File_Read; later levels on the same board are not read.
        return true;
    }
    return false;
}
