// The built-in player and the tutorial's hints: it notes every hint window it meets (one log
// line "autoplay: level L hint H" each, and a list by level) and tells the player how to end
// it. A window with a button or a key is left to the dialog key; the hammer lesson is ended
// the only way it can be, with the pointer: a click on the hammer button, then on the pearl
// the arrow points at.
#pragma once
#include <string>
#include <vector>

struct AutoHint_Met {
    int level = 0; // level number the hint showed in
    int hint = 0;  // hint id 0..20
};

// After every frame: notes a newly opened hint. True when the open hint wants a click at
// (x, y), screen units, instead of a key (x and y -1: nothing to click yet, wait).
bool AutoHints_Look(int& x, int& y);
// Every hint met since the last clear, in the order met.
const std::vector<AutoHint_Met>& AutoHints_Met();
void AutoHints_Clear();
// The hints met by level, "1: 0 1; 2: 2; ..." ("none" when there were none).
std::string AutoHints_Summary();
