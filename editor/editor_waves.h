// Editing what a track carries: its waves (pearls in the wave, wait after it, early end) and
// the board elements drawn in its layers (bridges, tunnels). Each operation records one step
// of the session's history; one that can't be done changes nothing and returns false or -1.
#pragma once
#include "editor/editor_history.h"

// Wave w of a track put right after wave `after` (-1: first; past the last: appended).
// Counts are kept as the reader keeps them: at least 1 pearl, no negative wait or early end.
// Returns its index; -1 when there is no such track or it has 256 waves.
int Editor_Add_Wave(Editor_Session& s, int track, int after, const Burst& wave);
bool Editor_Set_Wave(Editor_Session& s, int track, int wave, const Burst& value);
// Removes a wave; a track must keep one to be played (Editor_Check says so).
bool Editor_Delete_Wave(Editor_Session& s, int track, int wave);
// A board element at the end of a track's list; its index, or -1 (no such track, 32 there).
int Editor_Add_Elem(Editor_Session& s, int track, const PathFile_Elem& elem);
// Moves an element's top-left corner to (x, y).
bool Editor_Move_Elem(Editor_Session& s, int track, int elem, int x, int y);
bool Editor_Delete_Elem(Editor_Session& s, int track, int elem);
