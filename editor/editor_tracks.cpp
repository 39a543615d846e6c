// Track, point, handle and mark operations.
#include "editor/editor_tracks.h"
#include <algorithm>
#include <cmath>
#include "chain/gobj.h"
#include "editor/editor_lists.h"

namespace {
// Clamps to ±1e9 before lround so the rounded value always fits in an int, then passes it through
// Editor_Coord so the result lies in the coordinate range the file reader accepts.
int Round(double v) {
    return Editor_Coord(static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9))));
}

// Yields null when either the track or the point index is out of range, so callers can test a
// single pointer for both.
PathFile_Point* Point_Of(Editor_Session& s, int track, int point) {
    PathFile_Track* t = Editor_Track(s.level, track);
    return t && point >= 0 && point < t->pts_count ? &t->pts[point] : nullptr;
}

// Handles of point i along the line of its neighbours, each a third of the way to its side's
// neighbour (the other side's length at an end of the track).
void Smooth_Handles(PathFile_Track& t, int i) {
    PathFile_Point& p = t.pts[i];
    const PathFile_Point* prev = i > 0 ? &t.pts[i - 1] : nullptr;
    const PathFile_Point* next = i + 1 < t.pts_count ? &t.pts[i + 1] : nullptr;
    const PathFile_Point& a = prev ? *prev : p;
    const PathFile_Point& b = next ? *next : p;
    // The direction runs from the previous neighbour to the next one, not through p. With prev
    // (0,0), p (30,0) and next (90,0): the unit direction is (1,0), in is 10 and out is 20, so bz1
    // is (20,0) and bz2 is (50,0). A lone point has a and b both equal to p and n equal to 0, so
    // both handles sit on the point.
    double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    double in = prev ? std::hypot(p.x - a.x, p.y - a.y) / 3 : 0;
    double out = next ? std::hypot(b.x - p.x, b.y - p.y) / 3 : in;
    // The first point has no incoming length, so it borrows the outgoing one. The last point gets
    // the same effect from out defaulting to in.
    if (!prev) in = out;
    if (n > 0) dx /= n, dy /= n;
    p.bz1_x = Round(p.x - dx * in);
    p.bz1_y = Round(p.y - dy * in);
    p.bz2_x = Round(p.x + dx * out);
    p.bz2_y = Round(p.y + dy * out);
}

// Marks after a point inserted at i move up one.
void Marks_Inserted(PathFile_Track& t, int i) {
    // A mark equal to i moves as well, because the point that held it is now at i+1. For example,
    // end_zone 3 with an insert at 3 becomes 4. The default -1 never moves, since i is never below
    // 0.
    if (t.end_zone >= i) ++t.end_zone;
    if (t.alarm >= i) ++t.alarm;
}

// A mark on the removed point i goes back to the default; marks after it move down one.
int Mark_Removed(int mark, int i) {
    // Removing point 2 turns mark 2 into -1 and mark 5 into 4. Marks 1 and -1 are unchanged.
    return mark == i ? -1 : mark > i ? mark - 1 : mark;
}

// A mark (end zone or alarm) on a point of the track, or -1 for the default.
bool Set_Mark(Editor_Session& s, int track, int point, int PathFile_Track::*mark) {
    PathFile_Track* t = Editor_Track(s.level, track);
    // A point of -1 skips the point check and resets to the default. Any other value must name an
    // existing point, or nothing changes.
    if (!t || (point != -1 && !Point_Of(s, track, point))) return false;
    // The member pointer picks which field is written, so end_zone and alarm share this one path.
    t->*mark = point;
    Editor_Commit(s);
    return true;
}
} // namespace

int Editor_Add_Track(Editor_Session& s) {
    PathFile_Data& d = s.level.paths;
    if (d.count >= PATHS_MAX) return -1;
    // The slot at the old count is reset to a fresh track before use, so no data from an earlier,
    // deleted track survives.
    PathFile_Track& t = d.tracks[d.count++] = PathFile_Track{};
    // Each new track starts with one wave, so it can be played without further setup.
    t.bursts[t.bursts_count++] = EDITOR_WAVE;
    Editor_Commit(s);
    return d.count - 1;
}

bool Editor_Delete_Track(Editor_Session& s, int track) {
    PathFile_Data& d = s.level.paths;
    if (!Editor_Track(s.level, track)) return false;
    Editor_Remove_At(d.tracks, d.count, track);
    Editor_Commit(s);
    return true;
}

int Editor_Add_Point(Editor_Session& s, int track, int after, int x, int y) {
    PathFile_Track* t = Editor_Track(s.level, track);
    // An `after` below -1 is refused. Any larger value is accepted and clamped on the next line.
    if (!t || t->pts_count >= PATH_POINTS_MAX || after < -1) return -1;
    // With EDITOR_AT_END, i becomes pts_count, which appends the point. With -1, i becomes 0,
    // which prepends it. Adding 1 to 1<<30 cannot overflow.
    int i = std::min(after + 1, t->pts_count);
    // Layer and speed follow the point before (the first point's, the one after).
    const PathFile_Point* like = i > 0 ? &t->pts[i - 1] : t->pts_count > 0 ? &t->pts[0] : nullptr;
    PathFile_Point p;
    p.x = Editor_Coord(x);
    p.y = Editor_Coord(y);
    p.z = like ? like->z : EDITOR_LAYER;
    p.speed = like ? like->speed : EDITOR_SPEED;
    Editor_Insert_At(t->pts, t->pts_count, i, p);
    // Runs after the insert so the new point's neighbours are already in place. Only the new
    // point's handles are set; its neighbours keep theirs.
    Smooth_Handles(*t, i);
    Marks_Inserted(*t, i);
    Editor_Commit(s);
    return i;
}

bool Editor_Move_Point(Editor_Session& s, int track, int point, int x, int y) {
    PathFile_Point* p = Point_Of(s, track, point);
    if (!p) return false;
    // The offset comes from the clamped target, so both handles shift by exactly the distance the
    // point moved.
    int dx = Editor_Coord(x) - p->x, dy = Editor_Coord(y) - p->y;
    p->x += dx;
    p->y += dy;
    p->bz1_x = Editor_Coord(p->bz1_x + dx);
    p->bz1_y = Editor_Coord(p->bz1_y + dy);
    p->bz2_x = Editor_Coord(p->bz2_x + dx);
    p->bz2_y = Editor_Coord(p->bz2_y + dy);
    Editor_Commit(s);
    return true;
}

bool Editor_Delete_Point(Editor_Session& s, int track, int point) {
    PathFile_Track* t = Editor_Track(s.level, track);
    // Point_Of also checks the track, so t is non-null from here on.
    if (!Point_Of(s, track, point)) return false;
    Editor_Remove_At(t->pts, t->pts_count, point);
    t->end_zone = Mark_Removed(t->end_zone, point);
    t->alarm = Mark_Removed(t->alarm, point);
    Editor_Commit(s);
    return true;
}

bool Editor_Move_Handle(Editor_Session& s, int track, int point, int handle, int x, int y, bool broken) {
    PathFile_Point* p = Point_Of(s, track, point);
    if (!p || (handle != EDITOR_HANDLE_IN && handle != EDITOR_HANDLE_OUT)) return false;
    bool in = handle == EDITOR_HANDLE_IN;
    int& hx = in ? p->bz1_x : p->bz2_x;
    int& hy = in ? p->bz1_y : p->bz2_y;
    hx = Editor_Coord(x);
    hy = Editor_Coord(y);
    if (!broken) {
        (in ? p->bz2_x : p->bz1_x) = Editor_Coord(2 * p->x - hx);
        (in ? p->bz2_y : p->bz1_y) = Editor_Coord(2 * p->y - hy);
    }
    Editor_Commit(s);
    return true;
}

bool Editor_Set_Layer(Editor_Session& s, int track, int point, int z) {
    PathFile_Point* p = Point_Of(s, track, point);
    if (!p) return false;
    // Out-of-range layers are clamped rather than refused, so this call succeeds whenever the
    // point exists.
    p->z = std::clamp(z, 0, ZLIST_LAYERS - 1);
    Editor_Commit(s);
    return true;
}

bool Editor_Set_Speed(Editor_Session& s, int track, int point, int speed) {
    PathFile_Point* p = Point_Of(s, track, point);
    if (!p) return false;
    p->speed = std::clamp(speed, 0, PATH_SPEED_LIMIT);
    Editor_Commit(s);
    return true;
}

bool Editor_Set_End_Zone(Editor_Session& s, int track, int point) {
    return Set_Mark(s, track, point, &PathFile_Track::end_zone);
}

bool Editor_Set_Alarm(Editor_Session& s, int track, int point) {
    return Set_Mark(s, track, point, &PathFile_Track::alarm);
}
