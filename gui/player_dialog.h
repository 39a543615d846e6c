// The player window: ten named player slots. Clicking a slot makes it the current player and
// starts renaming it in place; "delete" wipes the current player's progress and saved match.
#pragma once

struct GUIBtn;

enum { PLR_BTN_PLAY = 0, PLR_BTN_MENU = 1, PLR_BTN_DELETE = 2, PLR_ENTRY_FIRST = 3 };

// Loads the background and builds the widgets (start-up); fills Later.open_players and
// Later.players_restore.
void PlayerDialog_Load();
void PlayerDialog_Open();
// After the name-in-use or user-deleted box reopened the dialog: puts back the entry being
// edited (name_in_use 1) or the selection it remembered.
void PlayerDialog_Restore(int name_in_use);
// Widget by id (entries: PLR_ENTRY_FIRST + slot); null for other ids.
GUIBtn* PlayerDialog_Button(int id);
// Slot being renamed, -1 for none.
int PlayerDialog_Editing();
// Wipes a player's progress and saved match, on disk too (what "delete" does, name kept).
void Player_ClearProgress(int p);
