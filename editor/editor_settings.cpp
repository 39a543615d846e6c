// Level setting operations.
#include "editor/editor_settings.h"
#include <algorithm>
#include "chain/level_state.h"
#include "content/level_catalogue.h"
#include "editor/editor_lists.h"
#include "shell/app_state.h"

namespace {
// Clamps into 0..ScreenWidth and 0..ScreenHeight with both ends included, so a point dragged off
// the board, such as x = -5, is kept at x = 0.
ArtPos On_Screen(int x, int y) {
    return {std::clamp(x, 0, ScreenWidth), std::clamp(y, 0, ScreenHeight)};
}

// Records the change as one history step and returns true, so each setter that succeeds can end
// with `return Done(s)`.
bool Done(Editor_Session& s) {
    Editor_Commit(s);
    return true;
}

LevelFile_Data& Settings(Editor_Session& s) {
    return s.level.settings;
}
} // namespace

bool Editor_Set_Board(Editor_Session& s, int pack, int board, int mirror) {
    // A pack outside 0..PACKS_COUNT-1 or a board below 1 is refused before anything is written or
    // committed.
    if (pack < 0 || pack >= PACKS_COUNT || board < 1) return false;
    Settings(s).pack = pack;
    Settings(s).board = board;
    // Bits other than MIRROR_X and MIRROR_Y are dropped.
    Settings(s).mirror = mirror & (MIRROR_X | MIRROR_Y);
    return Done(s);
}

bool Editor_Set_Gun(Editor_Session& s, int x, int y) {
    ArtPos at = On_Screen(x, y);
    Settings(s).gun_x = at.x;
    Settings(s).gun_y = at.y;
    return Done(s);
}

bool Editor_Set_Colors(Editor_Session& s, const int* colors, int count) {
    if (!colors || count < 1 || count > LEVEL_COLORS_MAX) return false;
    for (int i = 0; i < count; ++i)
        if (colors[i] < 0 || colors[i] > 5 || std::count(colors, colors + i, colors[i]) > 0) return false;
    LevelFile_Data& d = Settings(s);
    // Slots past `count` are zeroed, so a shorter list keeps no colours from the longer one it
    // replaced.
    std::fill(d.colors, d.colors + LEVEL_COLORS_MAX, 0);
    std::copy(colors, colors + count, d.colors);
    d.colors_count = count;
    return Done(s);
}

bool Editor_Set_Win_Points(Editor_Session& s, int points) {
    // A negative goal is stored as 0.
    Settings(s).win_points = std::max(points, 0);
    return Done(s);
}

bool Editor_Set_Mod_Chance(Editor_Session& s, int kind, int per_mille) {
    if (kind < 0 || kind >= PCMOD_KINDS) return false;
    Settings(s).mod_percent[kind] = std::clamp(per_mille, 0, LEVEL_PER_MILLE_MAX);
    return Done(s);
}

bool Editor_Set_Jokers(Editor_Session& s, int on_path, int on_gun) {
    Settings(s).joker_on_path = std::clamp(on_path, 0, LEVEL_PERCENT_MAX);
    Settings(s).joker_on_gun = std::clamp(on_gun, 0, LEVEL_PERCENT_MAX);
    return Done(s);
}

bool Editor_Set_Coins_Hammer(Editor_Session& s, bool coins, bool hammer) {
    Settings(s).no_coins = coins ? 0 : 1;
    Settings(s).no_hammer = hammer ? 0 : 1;
    return Done(s);
}

int Editor_Add_Artefact(Editor_Session& s, int x, int y) {
    LevelFile_Data& d = Settings(s);
    if (d.art_count >= ART_POS_MAX) return -1;
    d.art[d.art_count++] = On_Screen(x, y);
    // Committed directly rather than through Done, because this returns the new index and not a
    // bool; a full list returns -1 with no history step.
    Editor_Commit(s);
    return d.art_count - 1;
}

bool Editor_Move_Artefact(Editor_Session& s, int i, int x, int y) {
    LevelFile_Data& d = Settings(s);
    if (i < 0 || i >= d.art_count) return false;
    d.art[i] = On_Screen(x, y);
    return Done(s);
}

bool Editor_Delete_Artefact(Editor_Session& s, int i) {
    LevelFile_Data& d = Settings(s);
    if (i < 0 || i >= d.art_count) return false;
    Editor_Remove_At(d.art, d.art_count, i);
    return Done(s);
}
