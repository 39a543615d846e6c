// The edited level's board art and its images.
#include "editor/editor_art.h"
#include "editor/editor_files.h"
#include "editor/editor_ui.h"
#include "engine/gfx.h"
#include "play/trial_art.h"

namespace {
// Frees the previous board image before making the new one. The old art itself lives on while any
// other holder of the shared pointer keeps it.
void Show(Editor_Art& a, std::shared_ptr<const Carve_Art> art, uint64_t key) {
    a.art = std::move(art);
    a.key = key;
    if (a.board) Gfx_FreeImage(a.board);
    a.board = Picture_Image(a.art->board);
}
} // namespace

Carve_Input Editor_Art_Input(const Editor_Level& level) {
    Carve_Input in;
    in.pack = level.settings.pack;
    in.board = level.settings.board;
    in.paths = &level.paths;
    return in;
}

bool Editor_Art_Update(Editor_Art& a, const Editor_Level& level) {
    Carve_Input in = Editor_Art_Input(level);
    uint64_t key = Carve_Key(in);
    // The key stands for the carve input, so a level that has not changed returns at once without
    // carving.
    if (a.art && a.key == key) return false;
    auto art = std::make_shared<Carve_Art>();
    Carve_Level(in, *art);
    Show(a, std::move(art), key);
    return true;
}

void Editor_Art_Adopt(Editor_Art& a, const Editor_Level& level, Carve_Picture board) {
    Carve_Input in = Editor_Art_Input(level);
    auto art = std::make_shared<Carve_Art>();
    // The saved picture takes the place of the carved board, but the elements are still carved.
    // The key of the current input keeps Update from carving again until the level changes.
    art->board = std::move(board);
    Carve_Elems(in, art->elems);
    Show(a, std::move(art), Carve_Key(in));
}

void Editor_Art_Open(Editor_Art& a, const Editor_Level& level, const std::string& dir,
                     const std::string& shown) {
    Carve_Picture board;
    if (Editor_Read_Board(dir, shown, Carve_Key(Editor_Art_Input(level)), board))
        Editor_Art_Adopt(a, level, std::move(board));
    else
        a.art = nullptr; // whatever was shown before: the level is carved afresh
}

const Carve_Picture* Editor_Art_Board(const Editor_Art& a, const Editor_Level& level) {
    // A level edited since the carve gets null, not a stale board.
    return a.art && a.key == Carve_Key(Editor_Art_Input(level)) ? &a.art->board : nullptr;
}

TImage* Editor_Elem_Image(int img_id_file, int mirror) {
    const Editor_Art& a = Editor_Ui_Get().art;
    // Reads the editor's shared art, so the result is null before the first carve and after a
    // failed Open, until Update runs.
    return a.art ? Art_Elem_Image(*a.art, img_id_file, mirror) : nullptr;
}
