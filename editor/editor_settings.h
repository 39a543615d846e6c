// Editing the level's settings: board and mirroring, gun, colours, win goal, modifier and
// joker chances, coins and hammer, artefact places. Each operation records one step of the
// session's history; values are clamped into what the level file reader keeps, and an
// operation that can't be done changes nothing and returns false or -1.
#pragma once
#include "editor/editor_history.h"

// The board picture: board number `board` (from 1) of pack (0..4), mirroring bits
// (MIRROR_X, MIRROR_Y) applied when the level is played.
bool Editor_Set_Board(Editor_Session& s, int pack, int board, int mirror);
// The gun's centre, on the screen (board units).
bool Editor_Set_Gun(Editor_Session& s, int x, int y);
// The colours in play, in order: 1..6 distinct numbers 0..5 (false otherwise).
bool Editor_Set_Colors(Editor_Session& s, const int* colors, int count);
// Points that fill the win gauge (0 is kept but refused by Editor_Check).
bool Editor_Set_Win_Points(Editor_Session& s, int points);
// Chance in per mille that a new pearl carries modifier kind (0..9).
bool Editor_Set_Mod_Chance(Editor_Session& s, int kind, int per_mille);
// Chances in percent that a pearl of a wave / a pearl the gun loads is a joker.
bool Editor_Set_Jokers(Editor_Session& s, int on_path, int on_gun);
// Whether coins come and the hammer can be used.
bool Editor_Set_Coins_Hammer(Editor_Session& s, bool coins, bool hammer);
// An artefact place on the screen; its index, -1 when the level has 8.
int Editor_Add_Artefact(Editor_Session& s, int x, int y);
bool Editor_Move_Artefact(Editor_Session& s, int i, int x, int y);
bool Editor_Delete_Artefact(Editor_Session& s, int i);
