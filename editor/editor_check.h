// Whether an edited level can be played, and if not, why: the checks run before a level is
// saved or played, and the message names the first fault in words a level's author reads.
#pragma once
#include <string>
#include "editor/editor_level.h"

constexpr int EDITOR_MIN_PEARLS = 5;     // a track is at least this many pearls long
constexpr int EDITOR_BOARD_MARGIN = 200; // how far outside the screen points and handles may lie

// True when the level can be played. Otherwise false with message saying why: no track; a
// track with fewer than 2 points, no wave, more than its pool holds, a point, handle or
// element far off the board, its end zone or alarm off the track, or shorter than
// EDITOR_MIN_PEARLS pearls; more curve segments than the game samples; the gun on a track;
// two tracks ending in one hole; a win goal of 0; no colour.
bool Editor_Check(const Editor_Level& level, std::string& message);
