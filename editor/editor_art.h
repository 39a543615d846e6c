// The edited level's board art, as the editor shows it and hands it to a trial: carved from the
// level's tracks and board (carve/carve_board.h) again whenever something it depends on
// changed, or the picture a level folder was saved with; and the images the screen draws.
// The art is in board units, unmirrored, as the editor shows the level.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "carve/carve_board.h"
#include "editor/editor_level.h"

struct TImage;

struct Editor_Art {
    std::shared_ptr<const Carve_Art> art; // null until the first carve
    uint64_t key = 0;                     // Carve_Key of the level the art belongs to
    TImage* board = nullptr;              // the board picture the screen draws
};

// What the level's art is carved from (it points into level).
Carve_Input Editor_Art_Input(const Editor_Level& level);
// Carves the level's art again when it does not belong to the level as it is; true when it did.
bool Editor_Art_Update(Editor_Art& a, const Editor_Level& level);
// Takes `board` (the picture a level folder was saved with) as the level's board picture; the
// element images are carved.
void Editor_Art_Adopt(Editor_Art& a, const Editor_Level& level, Carve_Picture board);
// Takes the board picture the level folder dir (named shown in log lines) was saved with,
// when it has a usable one; the next Editor_Art_Update carves the art otherwise.
void Editor_Art_Open(Editor_Art& a, const Editor_Level& level, const std::string& dir,
                     const std::string& shown);
// The board picture when the art belongs to the level as it is, else null.
const Carve_Picture* Editor_Art_Board(const Editor_Art& a, const Editor_Level& level);
// A new image of the edited level's element image img_id_file, flipped by the mirror bits;
// null when it has none (the preview's Path_File_Context::elem_image).
TImage* Editor_Elem_Image(int img_id_file, int mirror);
