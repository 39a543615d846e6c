// The checks of a playable level, cheapest first; the curve is sampled last.
#include "editor/editor_check.h"
#include <cmath>
#include "chain/piece.h"
#include "editor/editor_curve.h"
#include "shell/app_state.h"

namespace {
std::string Track_Name(int i) {
    return "Track " + std::to_string(i + 1);
}

// The margin is inclusive: with a margin of 200, x = -200 passes and x = -201 fails. The right and
// bottom edges come from ScreenWidth and ScreenHeight.
bool Near_Board(int x, int y) {
    return x >= -EDITOR_BOARD_MARGIN && x <= ScreenWidth + EDITOR_BOARD_MARGIN && y >= -EDITOR_BOARD_MARGIN &&
           y <= ScreenHeight + EDITOR_BOARD_MARGIN;
}

// Returns false so that each check can return it directly, keeping the message of the first fault.
bool Fail(std::string& message, const std::string& why) {
    message = why;
    return false;
}

// Counts against the pools, the far-off test of every position and the marks.
bool Check_Records(const PathFile_Track& t, int i, std::string& message) {
    std::string name = Track_Name(i);
    // The pool limits are checked before the loops, so the loops index pts and elems only inside
    // their arrays.
    if (t.pts_count < 2) return Fail(message, name + " has fewer than 2 points.");
    if (t.pts_count > PATH_POINTS_MAX) return Fail(message, name + " has more than 1024 points.");
    if (t.bursts_count < 1) return Fail(message, name + " has no wave.");
    if (t.bursts_count > PATH_BURSTS_MAX) return Fail(message, name + " has more than 256 waves.");
    if (t.elems_count > PATH_GELEMS_MAX) return Fail(message, name + " has more than 32 board elements.");
    for (int k = 0; k < t.pts_count; ++k) {
        const PathFile_Point& p = t.pts[k];
        if (!Near_Board(p.x, p.y) || !Near_Board(p.bz1_x, p.bz1_y) || !Near_Board(p.bz2_x, p.bz2_y))
            return Fail(message,
                        name + ": point " + std::to_string(k + 1) + " or its handles lie far off the board.");
    }
    for (int k = 0; k < t.elems_count; ++k)
        if (!Near_Board(t.elems[k].x, t.elems[k].y))
            return Fail(message,
                        name + ": board element " + std::to_string(k + 1) + " lies far off the board.");
    // The end zone and alarm are taken as these accessors give them, which may not be the raw
    // marks, and each must name an existing point.
    int end_zone = PathFile_End_Zone(t), alarm = PathFile_Alarm(t);
    if (end_zone < 0 || end_zone >= t.pts_count)
        return Fail(message,
                    name + ": its end zone is on no point (mark one; a short track has no default).");
    if (alarm < 0 || alarm >= t.pts_count)
        return Fail(message, name + ": its alarm is on no point (mark one; a short track has no default).");
    return true;
}

bool Check_Settings(const LevelFile_Data& d, std::string& message) {
    if (d.win_points <= 0) return Fail(message, "The win goal is 0: the level could never be won.");
    if (d.colors_count <= 0) return Fail(message, "No colour is in play.");
    return true;
}

// Tracks whose last points lie closer than two pearls share a hole.
bool Check_Holes(const PathFile_Data& d, std::string& message) {
    // Each pair of tracks is compared once. Taking the last point is in range because
    // Check_Records has already required two points on every track.
    for (int a = 0; a < d.count; ++a)
        for (int b = a + 1; b < d.count; ++b) {
            const PathFile_Point& p = d.tracks[a].pts[d.tracks[a].pts_count - 1];
            const PathFile_Point& q = d.tracks[b].pts[d.tracks[b].pts_count - 1];
            // Two ends closer than one pearl diameter (2 * PIECE_RADIUS) count as one hole.
            if (std::hypot(p.x - q.x, p.y - q.y) < 2 * PIECE_RADIUS)
                return Fail(message, "Tracks " + std::to_string(a + 1) + " and " + std::to_string(b + 1) +
                                         " end in one hole.");
        }
    return true;
}

bool Check_Curves(const Editor_Level& level, std::string& message) {
    const PathFile_Data& d = level.paths;
    for (int i = 0; i < d.count; ++i) {
        const PathFile_Track& t = d.tracks[i];
        // The shortest length allowed is EDITOR_MIN_PEARLS pearl diameters, which is 10 piece
        // radii.
        double length = Editor_Track_Length(t), least = EDITOR_MIN_PEARLS * 2 * PIECE_RADIUS;
        if (length < least)
            return Fail(message, Track_Name(i) + " is " + std::to_string(std::lround(length)) +
                                     " long, shorter than " + std::to_string(EDITOR_MIN_PEARLS) +
                                     " pearls (" + std::to_string(std::lround(least)) + ").");
        // The distance is measured to the sampled points, so the gun fails when it is within one
        // radius of any sample.
        if (Editor_Curve_Distance(t, level.settings.gun_x, level.settings.gun_y) < PIECE_RADIUS)
            return Fail(message, "The gun stands on " + Track_Name(i) + ".");
    }
    return true;
}
} // namespace

bool Editor_Check(const Editor_Level& level, std::string& message) {
    // Cleared so that a level that passes leaves message empty.
    message.clear();
    const PathFile_Data& d = level.paths;
    if (d.count <= 0) return Fail(message, "The level has no track.");
    if (d.count > PATHS_MAX) return Fail(message, "The level has more than 16 tracks.");
    int segments = 0;
    for (int i = 0; i < d.count; ++i) {
        if (!Check_Records(d.tracks[i], i, message)) return false;
        // A track of n points has n - 1 segments: three tracks of 10 points make 27.
        segments += d.tracks[i].pts_count - 1;
    }
    // The segments are counted before any sampling, because Check_Curves samples every segment.
    if (segments > SAMPLE_TABLES_MAX)
        return Fail(message, "The tracks have " + std::to_string(segments) +
                                 " curve segments, more than the " + std::to_string(SAMPLE_TABLES_MAX) +
                                 " the game can sample.");
    // && stops at the first failing check, so only its message is kept, and the costly sampling
    // runs only on a level that has passed everything else.
    return Check_Settings(level.settings, message) && Check_Holes(d, message) && Check_Curves(level, message);
}
