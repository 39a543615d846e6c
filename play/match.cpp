// A new match.
#include "play/match.h"
#include <string>
#include "content/level_catalogue.h"
#include "chain/level_state.h"
#include "shell/log.h"
#include "engine/screen.h"

int MatchInProgress = 0;

void Match_Begin(int level) {
    // Level 0 becomes 1, and a level past LevelsCount becomes LevelsCount. With an empty catalogue
    // (LevelsCount 0 or less), only the lower bound applies.
    if (level < 1 || (LevelsCount > 0 && level > LevelsCount)) {
        int clamped = level < 1 ? 1 : LevelsCount;
        Log_Line("no level " + std::to_string(level) + ", starting level " + std::to_string(clamped));
        level = clamped;
    }
    Lives = MATCH_START_LIVES;
    Score = 0;
    PlayedTime = 0;
    LevelFirst = LevelCrt = level;
}

void Match_Reset() {
    Match_Begin(1);
    Relaxed_Mode = 0;
    MatchInProgress = 0;
}

void Match_StartAt(int level) {
    Match_Begin(level);
    Screen_Set(1);
}
