// Rating an edited level: the game's own level checker plays it in two background processes,
// the expert and the casual built-in player over EDITOR_RATE_SEEDS seeds each, and the
// figures come back from the checker's RATING line: wins, the mean time to win, and where the
// other tries ended (pearls in the hole, or the time cap).
#pragma once
#include <string>

struct Editor_Level;

constexpr int EDITOR_RATE_SEEDS = 4;
enum { EDITOR_RATE_EXPERT, EDITOR_RATE_CASUAL, EDITOR_RATE_PROFILES };

struct Editor_Rating_Figures {
    bool ok = false; // a RATING line was read
    int tries = 0, won = 0;
    int win_ms = 0;    // mean level time of the won tries
    int hole = 0;      // tries lost to pearls in the hole
    int cap = 0;       // tries that reached the time cap
};

struct Editor_Rating {
    int pid[EDITOR_RATE_PROFILES] = {-1, -1};
    Editor_Rating_Figures figures[EDITOR_RATE_PROFILES];
    bool running = false; // the checkers are playing
    bool shown = false;   // the panel is up (running or with figures)
    std::string dir;      // the rated copy of the level and the checkers' outputs
    std::string compared; // the shipped level it plays like, once the figures are in
};

// Writes the level into the save folder's "rating" folder and starts both checkers. False
// with message when the level can't be played or a checker could not start.
bool Editor_Rate_Start(Editor_Rating& r, const Editor_Level& level, std::string& message);
// Collects finished checkers; true on the frame the last one finished.
bool Editor_Rate_Poll(Editor_Rating& r);
// Stops checkers that still run (the editor is left).
void Editor_Rate_Stop(Editor_Rating& r);
// Reads "RATING tries=.. won=.. win_ms=.. hole=.. cap=.." from a checker's output.
bool Editor_Rate_Parse(const std::string& text, Editor_Rating_Figures& out);
