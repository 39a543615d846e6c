// Editing the tracks: tracks, control points, their Bezier handles, layers, speeds and the
// end-zone and alarm marks. Each operation works on the session's level and records one step
// of its history; an operation that can't be done (no such track or point, a full pool)
// changes nothing and returns false or -1. Positions are board units; coordinates are kept
// within the range the path file reader accepts.
#pragma once
#include "editor/editor_history.h"

constexpr int EDITOR_AT_END = 1 << 30; // Editor_Add_Point's `after` that appends the point
constexpr int EDITOR_HANDLE_IN = 1;    // BZ1: the handle of the segment arriving at a point
constexpr int EDITOR_HANDLE_OUT = 2;   // BZ2: the handle of the segment leaving a point

// A new track at the end of the list, with no point and one wave (EDITOR_WAVE); its index,
// or -1 when the level has 16.
int Editor_Add_Track(Editor_Session& s);
// Removes track i; the later tracks move down one place.
bool Editor_Delete_Track(Editor_Session& s, int track);
// A new point at (x, y) right after point `after` (-1: before the first point,
// EDITOR_AT_END: after the last). It takes the layer and speed of the point before it (the
// one after it when it comes first) and handles along the line of its neighbours, a third of
// the way to each. Returns its index, -1 when there is no such track or it has 1024 points.
int Editor_Add_Point(Editor_Session& s, int track, int after, int x, int y);
// Moves a point to (x, y); its two handles move with it.
bool Editor_Move_Point(Editor_Session& s, int track, int point, int x, int y);
// Removes a point; a mark on it goes back to the default, marks after it move down one.
bool Editor_Delete_Point(Editor_Session& s, int track, int point);
// Puts handle (EDITOR_HANDLE_IN or _OUT) of a point at (x, y). Unless broken, the other
// handle mirrors it through the point (the curve stays smooth there).
bool Editor_Move_Handle(Editor_Session& s, int track, int point, int handle, int x, int y, bool broken);
// Draw layer of the pearls after the point, 0..31 (clamped).
bool Editor_Set_Layer(Editor_Session& s, int track, int point, int z);
// Target speed on the segment that starts at the point, 0..100000 units/s (clamped).
bool Editor_Set_Speed(Editor_Session& s, int track, int point, int speed);
// Marks the point where the end zone / the alarm begins; -1 goes back to the default.
bool Editor_Set_End_Zone(Editor_Session& s, int track, int point);
bool Editor_Set_Alarm(Editor_Session& s, int track, int point);
