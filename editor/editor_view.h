// Drawing the editor screen: the board, every track's curve (the selected one brighter), the
// control points with the selected point's handles, the start and the hole of each track, the
// end-zone and alarm marks, the gun, the panel of figures and the help panel.
#pragma once

struct Editor_Ui;

// Draws everything but the preview's pearls, which go between the board and the tracks. The
// board is the level's carved art (editor/editor_art.h).
void Editor_View_Board(const Editor_Ui& ui);
void Editor_View_Tracks(const Editor_Ui& ui);
void Editor_View_Panel(const Editor_Ui& ui);
// The rating panel: running, or each player's wins, mean time to win and the losses.
struct Editor_Rating;
void Editor_View_Rating(const Editor_Rating& r);
// The keyboard shortcuts and what the pointer does, over the whole screen.
void Editor_View_Help();
// Position on segment seg of track t at parameter u in 0..1 (the cubic the game samples).
struct PathFile_Track;
void Editor_Curve_At(const PathFile_Track& t, int seg, float u, float& x, float& y);
