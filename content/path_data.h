// A path file as plain records: for each track its control points, end-zone and alarm marks,
// waves and board elements, with the numbers exactly as the file writes them (whole units,
// before any mirroring). The reader fills it, the writer writes it, the level start builds
// the game's tracks from it.
#pragma once
#include "chain/path.h"

constexpr int PATH_COORD_LIMIT = 100000; // coordinates beyond +-this are clamped (far off any board)
constexpr int PATH_SPEED_LIMIT = 100000; // SPD range 0..this, units per second
constexpr int PATH_IMG_FILE_MAX = 9999;  // IMG_FILE range 0..this

// One PT block.
struct PathFile_Point {
    int x = 0, y = 0;         // COORD: the point on the track
    int z = 0;                // COORD's third number: draw layer of pearls after this point
    int bz1_x = 0, bz1_y = 0; // BZ1: control point of the segment arriving here
    int bz2_x = 0, bz2_y = 0; // BZ2: control point of the segment leaving here
    int speed = 0;            // SPD: target speed on the segment starting here
    bool operator==(const PathFile_Point&) const = default;
};

// One GRAPHIC_ELEM block.
struct PathFile_Elem {
    int x = 0, y = 0; // top-left corner of the image
    int z = 0;        // draw layer
    int img = 0;      // IMG_FILE: number of the board's element image
    bool operator==(const PathFile_Elem&) const = default;
};

// One PATH block.
struct PathFile_Track {
    PathFile_Point pts[PATH_POINTS_MAX];
    int pts_count = 0;
    Burst bursts[PATH_BURSTS_MAX]; // BURST blocks: BALLS, DELAY, MIN_PIECES
    int bursts_count = 0;
    PathFile_Elem elems[PATH_GELEMS_MAX];
    int elems_count = 0;
    int end_zone = -1; // index of the point marked END_ZONE; -1: none (the game takes pts - 6)
    int alarm = -1;    // index of the point marked ALARM; -1: none (the game takes pts - 3)
    bool operator==(const PathFile_Track&) const = default;
};

// The point the game takes for a track's end zone / alarm: the marked one, else the sixth /
// third from the end (before the start on a track of fewer points).
inline int PathFile_End_Zone(const PathFile_Track& t) {
    return t.end_zone != -1 ? t.end_zone : t.pts_count - 6;
}
inline int PathFile_Alarm(const PathFile_Track& t) {
    return t.alarm != -1 ? t.alarm : t.pts_count - 3;
}

// A whole path file: its tracks in file order.
struct PathFile_Data {
    PathFile_Track tracks[PATHS_MAX];
    int count = 0;
    bool operator==(const PathFile_Data&) const = default;
};
