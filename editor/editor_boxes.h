// The editor's two boxes: Ctrl+O lists the player's levels ("My levels": Up/Down or the
// pointer choose, Enter or a click opens one, P opens and plays it, N starts a new level), F2
// names the level (typed, Enter keeps it; Ctrl+S then saves under it). Esc closes either.
#pragma once

struct Editor_Ui;

void Editor_Box_OpenList(Editor_Ui& ui);
void Editor_Box_Name(Editor_Ui& ui);
// One frame of the box that is up; true when it loaded another level (or asked for a new one:
// ui.new_level; or for the opened one to be played: ui.play_opened).
bool Editor_Box_Frame(Editor_Ui& ui);
void Editor_Box_Draw(const Editor_Ui& ui);
