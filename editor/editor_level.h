// The level being edited, as plain records: the level file's settings and the path file's
// tracks, within the game's pools (16 tracks; 1024 points, 256 waves and 32 board elements
// a track). Every position is in board units, before the level's mirroring: the gun and the
// artefact places are mirrored only when the level file is written, as the game mirrors the
// tracks when it reads the path file.
#pragma once
#include "content/level_file.h"
#include "content/path_data.h"

constexpr int EDITOR_LAYER = 8;               // draw layer of a new track's points (the shipped tracks')
constexpr int EDITOR_SPEED = 40;              // SPD of a new track's points, units per second
constexpr Burst EDITOR_WAVE = {30, 6000, 10}; // the wave a new track starts with
constexpr int EDITOR_WIN_POINTS = 3000;       // win goal of a new level
constexpr int EDITOR_COLORS = 4;              // colours of a new level: 0 .. 3

struct Editor_Level {
    LevelFile_Data settings; // board, pack, mirroring, gun, goal, chances, artefacts, colours
    PathFile_Data paths;     // the tracks, in file order
    bool operator==(const Editor_Level&) const = default;
};

// Every setting at the level file's defaults, no track (the level is too large for a
// temporary on the stack).
void Editor_Clear(Editor_Level& level);
// An empty board: board `board` of pack `pack` unmirrored, no track, the gun in the middle,
// four colours, the default goal, no modifiers or jokers, coins and hammer on.
void Editor_New_Level(Editor_Level& out, int pack, int board);
// Track i, or null when the level has no such track.
PathFile_Track* Editor_Track(Editor_Level& level, int i);
const PathFile_Track* Editor_Track(const Editor_Level& level, int i);
// Position of a setting or point under mirroring bits (MIRROR_X, MIRROR_Y); mirroring twice
// gives the position back.
int Editor_Mirror_X(int x, int mirror);
int Editor_Mirror_Y(int y, int mirror);
