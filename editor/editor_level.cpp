// The edited level's record: a new level, track lookup, marks and mirroring.
#include "editor/editor_level.h"
#include "chain/level_state.h"
#include "shell/app_state.h"

void Editor_Clear(Editor_Level& level) {
    level.settings = LevelFile_Data{};
    // Every track slot is reset, not just the count, so unused slots of two equal levels compare
    // equal under operator==.
    for (PathFile_Track& t : level.paths.tracks)
        t = PathFile_Track{};
    level.paths.count = 0;
}

void Editor_New_Level(Editor_Level& out, int pack, int board) {
    Editor_Clear(out);
    LevelFile_Data& s = out.settings;
    for (int c = 0; c < EDITOR_COLORS; ++c)
        s.colors[s.colors_count++] = c;
    s.board = board;
    s.pack = pack;
    s.gun_x = ScreenCenterX;
    s.gun_y = ScreenCenterY;
    s.win_points = EDITOR_WIN_POINTS;
}

PathFile_Track* Editor_Track(Editor_Level& level, int i) {
    return i >= 0 && i < level.paths.count ? &level.paths.tracks[i] : nullptr;
}

const PathFile_Track* Editor_Track(const Editor_Level& level, int i) {
    return i >= 0 && i < level.paths.count ? &level.paths.tracks[i] : nullptr;
}

int Editor_Mirror_X(int x, int mirror) {
    // x is reflected about the screen's width: x = 100 becomes ScreenWidth - 100, and mirroring
    // again gives 100.
    return mirror & MIRROR_X ? ScreenWidth - x : x;
}

int Editor_Mirror_Y(int y, int mirror) {
    return mirror & MIRROR_Y ? ScreenHeight - y : y;
}
