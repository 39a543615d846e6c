// The level editor's screen (screen state SCREEN_EDITOR): the board with the level's tracks,
// their points and handles to drag, the gun, the figures panel and a help panel, over the
// preview's rolling pearls.
#pragma once
#include <string>
#include "engine/screen.h"

struct Editor_Session;

// The screen's steps, for the screen table.
Screen_Steps Editor_Screen_Steps();
// Loads what the editor starts on: "" an empty board; a number, a copy of that shipped level;
// a folder holding level.txt and path.txt; otherwise the name of a user level. False with
// message when it can't be read (the editor then starts on an empty board and shows why).
bool Editor_Screen_Open(const std::string& source, std::string& message);
// The main menu's way in: the editor on the level it had (an empty board the first time)
// with the list of the player's own levels open.
void Editor_Screen_FromMenu();
// A level tried with P has ended: the editor comes back as it was left.
void Editor_Screen_TrialFinished(int won);
// The session the screen edits (tests and the screenshot script drive it).
Editor_Session& Editor_Screen_Session();
