// A tried level's own board art and the images made from it.
#include "play/trial_art.h"
#include <algorithm>
#include <memory>
#include "chain/level_state.h"
#include "content/level_file.h"
#include "content/path_file.h"
#include "engine/gfx.h"
#include "play/trial_level.h"
#include "shell/log.h"

TImage* Picture_Image(const Carve_Picture& picture) {
    // A 4 x 3 picture needs exactly 12 argb values; any other count, or a zero or negative side,
    // gives null.
    if (picture.w <= 0 || picture.h <= 0 || picture.argb.size() != size_t(picture.w) * picture.h)
        return nullptr;
    TImage* image = Gfx_CreateImage(picture.w, picture.h);
    Pixmap pm = Gfx_LockImage(image, 0, false, true);
    // Pixels are copied only when the lock yields a frame.
    if (pm.frame) std::copy(picture.argb.begin(), picture.argb.end(), pm.frame->pixels.begin());
    Gfx_UnlockImage(image);
    return image;
}

TImage* Art_Elem_Image(const Carve_Art& art, int img_id_file, int mirror) {
    auto it = art.elems.find(img_id_file);
    if (it == art.elems.end()) return nullptr;
    TImage* image = Picture_Image(it->second);
    // The X flip is applied before the Y flip; mirror 0 leaves the image as stored.
    if (mirror & MIRROR_X) Gfx_FlipImageX(image);
    if (mirror & MIRROR_Y) Gfx_FlipImageY(image);
    return image;
}

const Carve_Art& Trial_Art() {
    // After the first call, the art kept in Trial.art is returned without parsing or carving
    // again.
    if (Trial.art) return *Trial.art;
    LevelFile_Data settings;
    // Only the board settings of the level text are used for carving; the path text supplies the
    // tracks.
    Level_File_Parse(Trial.level_text.data(), Trial.level_text.size(), "level.txt", settings);
    auto paths = std::make_unique<PathFile_Data>();
    Path_File_Read(reinterpret_cast<const uint8_t*>(Trial.path_text.data()), Trial.path_text.size(),
                   "path.txt", *paths);
    Carve_Input in;
    in.pack = Trial.pack;
    in.board = settings.board;
    in.paths = paths.get();
    auto art = std::make_shared<Carve_Art>();
    Carve_Level(in, *art);
    Log_Line("the tried level's board was carved from its tracks");
    // Keeping the shared art in Trial.art keeps the returned reference valid until a later
    // Trial_Start replaces it.
    Trial.art = art;
    return *art;
}

TImage* Trial_Elem_Image(int img_id_file, int mirror) {
    return Art_Elem_Image(Trial_Art(), img_id_file, mirror);
}
