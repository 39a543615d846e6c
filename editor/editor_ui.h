// The editor screen's own state: the session it edits, what is selected, what the pointer
// holds, the level's name and the last message, and the panels shown. One per process.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "editor/editor_art.h"
#include "editor/editor_history.h"
#include "editor/editor_rating.h"

enum Editor_Grab_Kind { EDITOR_GRAB_NONE, EDITOR_GRAB_POINT, EDITOR_GRAB_HANDLE, EDITOR_GRAB_GUN };

// Something under the pointer: a point, one of its handles (EDITOR_HANDLE_IN / _OUT) or the gun.
struct Editor_Grab {
    int kind = EDITOR_GRAB_NONE;
    int track = -1, point = -1;
    int handle = 0;
};

constexpr int EDITOR_MESSAGE_MS = 6000; // how long a message stays in the panel

// A box over the editor that takes the keys: the list of the player's levels to open, or the
// level's name being typed.
enum Editor_Box { EDITOR_BOX_NONE, EDITOR_BOX_OPEN, EDITOR_BOX_NAME, EDITOR_BOX_SETTINGS };

struct Editor_Ui {
    std::unique_ptr<Editor_Session> session; // the level and its history
    int track = 0;                           // selected track
    int point = -1;                          // selected point of that track, -1 none
    Editor_Grab drag;                        // what the pointer drags, kind NONE when nothing
    std::string name = "my level";           // the user level it saves as
    std::string message;                     // last message (saved, refused, ...)
    int message_ms = 0;                      // time left to show it
    std::string check;                       // why the level can't be played; empty when it can
    double length[PATHS_MAX] = {};           // arc length of each track
    bool changed = true;                     // the level changed since the figures were made
    bool help = false;                       // the help panel is open
    int box = EDITOR_BOX_NONE;               // the open or name box, when up
    std::vector<std::string> names;          // the open box's list of the player's levels
    int names_at = 0;                        // the chosen line of that list
    std::string typed;                       // the name box's text
    int setting = 0;                         // the chosen row of the settings panel
    int wave = 0;                            // the wave of the selected track the panel shows
    bool play_opened = false;                // the level chosen in the list is played at once
    bool new_level = false;                  // the list asked for a new empty level
    bool preview_paused = false;             // the pearls stand still
    Editor_Rating rating;                    // the built-in players' rating of the level
    Editor_Art art;                          // the board art drawn under the tracks
};

Editor_Ui& Editor_Ui_Get();
// Shows message in the panel for EDITOR_MESSAGE_MS and logs it.
void Editor_Say(const std::string& message);
