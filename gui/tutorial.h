// The tutorial of the first ten levels: 21 hints, each a row of the `Tutorials` table with the
// levels it may appear in, an action run when a level is entered and one tested every frame,
// its picture, the pearl modifier kinds it forces and a partner hint shown in the same window.
// Per player every hint has a `shown` and a `suppressed` bit in the players file.
#pragma once

struct TImage;

constexpr int TUTORIAL_COUNT = 21;     // hints, ids 0..20
constexpr int HINT_SHOWN = 0x01;       // dismissed in this visit of the map
constexpr int HINT_SUPPRESSED = 0x02;  // hints off, or "don't show this again"
constexpr int TUTORIAL_PAIR_ONLY = -2; // level_min / level_max of a hint shown only as a partner

// An action of a hint, given the hint's id; its result is not used.
using Tutorial_Action = int (*)(int id);

struct Tutorial {
    int id = 0;                                    // index in the table and in TxtTutorial
    int level_min = -1, level_max = -1;            // level numbers it may appear in; -1 no bound
    Tutorial_Action Action_OnLevelEntry = nullptr; // first tick after a level start; null no-op
    Tutorial_Action Action_OnFrame = nullptr;      // every later tick; null no-op
    TImage* img = nullptr;                         // picture ".\Images\GUI\Dlgs\Tutorial\NN.png"
    int pc_mod_forced = -1, pc_mod_forced2 = -1;   // modifier kinds forced in its level; -1 none
    int tut_pair = -1;                             // partner hint in the lower half; -1 none
};
extern Tutorial Tutorials[TUTORIAL_COUNT];

// Start-up: the arrow image and the table with its pictures. Loading again keeps the images.
void Tutorial_Load();
// Level start, before the level file: the entry actions run again at the next tick.
void Tutorial_LevelReset();
// The level start, the ready box and every running in-game frame: for every hint of the
// current level that is neither shown nor suppressed, its entry action on the first tick after
// a level start, its frame test afterwards.
void Tutorial_Tick();
// Clears the bits of mask from every hint of the current player and saves the flags.
void Tutorial_ClearFlags(int mask);
// Installs the level run's steps and the help dialog's hand-back.

// Flags of hint id for the current player (0 for an id outside the table).
int Tutorial_Flags(int id);
// Sets bits of hint id (and of its partner) for the current player and saves the flags.
void Tutorial_SetFlags(int id, int bits);

// The hint whose window is open, -1 when none (the help dialog of hint 0 counts).
int Tutorial_OpenHint();
// 1 while the open hint window has a button (OK, continue, ...) or takes a key; 0 for the
// hammer lesson, which only the hammer ends.
int Tutorial_OpenHintTakesKey();
// Where the open arrow hint points (its target followed every frame); false without arrow.
bool Tutorial_ArrowTarget(int& x, int& y);
