// Art of the boards: every board picture and element image is carved by the game's own board
// carving (carve/carve_board.h) from the tracks of the first level that uses the board.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include "tools/contentgen/gen_groups.h"
#include "tools/contentgen/gen_track.h"
#include "carve/carve_board.h"

namespace {
int Pack_Of(const std::string& name) {
    for (int p = 0; p < kManifestPackCount; ++p)
        if (Gen_Has(name, (std::string("\\Boards\\") + kManifestPacks[p].name + "\\").c_str())) return p;
    return 0;
}

int Number_After(const std::string& name, const char* key) {
    size_t at = name.rfind(key);
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + std::strlen(key));
}
} // namespace

void Gen_DrawBoards(const Manifest_Entry& e, Gen_Canvas& c) {
    auto paths = std::make_unique<PathFile_Data>();
    Carve_Input in;
    in.pack = Pack_Of(e.name);
    in.board = Number_After(e.name, "board_");
    in.paths = paths.get();
    Gen_LoadBoardTracks(in.pack, in.board, *paths);
    Carve_Picture picture;
    if (e.format == FMT_JPG)
        Carve_Board(in, picture);
    else
        Carve_Elem(in, Number_After(e.name, "_elem_"), picture);
    if (picture.w == c.w && picture.h == c.h) c.From_Argb(picture.argb);
}
