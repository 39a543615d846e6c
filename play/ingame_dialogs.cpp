// The level run's dialog table and the actions its dialogs take.
#include "play/ingame_dialogs.h"
#include "play/ingame_steps.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "play/match.h"

// Holds the table of dialog openers that start-up fills, and the actions those dialogs call; each
// action sets Paused to 0 so the level run resumes when the dialog closes.
InGame_Dialogs_Table InGame_Dialogs;

void Ready_Accept() {
    Paused = 0;
    LevelTime = 0;
    Step_Run(InGame_Steps.tutorial_tick);
}

void LevelComplete_Continue() {
    Paused = 0;
    Level_MarkComplete();
}

void Rollback_Trade() {
    // One life buys a roll-back of ROLLBACK_MS milliseconds.
    PcModReverseCnt = ROLLBACK_MS;
    Lives -= 1;
    PcModPauseCnt = 0;
    Paused = 0;
    RollbackOffer = 1;
}

void Rollback_Decline() {
    RollbackOffer = 0;
    Paused = 0;
}

void GameOver_Retry() {
    Paused = 0;
    Match_Begin(LevelCrt);
    Step_Run(InGame_Steps.match_files_delete);
    Level_Start();
}
