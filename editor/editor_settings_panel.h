// The level settings panel (L): one row for each setting of the level (mirroring, colours, win
// goal, jokers, coins, hammer, the chance of every power-up) and for the waves of the selected
// track. Up/Down choose a row, Left/Right change its value (Shift: ten steps at once), L or Esc
// closes it. Every change is one undoable step, clamped as the level file's reader clamps.
#pragma once
#include <string>

struct Editor_Ui;

constexpr int EDITOR_SETTING_ROWS = 23;

void Editor_Settings_Open(Editor_Ui& ui);
// One frame of the open panel; true when the level changed.
bool Editor_Settings_Frame(Editor_Ui& ui);
void Editor_Settings_Draw(const Editor_Ui& ui);
// Row `row`'s caption and its value as the panel shows them.
std::string Editor_Setting_Text(const Editor_Ui& ui, int row);
// Changes row `row` by `steps` (negative: down); true when the level changed.
bool Editor_Setting_Step(Editor_Ui& ui, int row, int steps);
