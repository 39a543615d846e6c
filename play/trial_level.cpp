// Trials: the match globals are kept aside while the level is tried and put back after.
#include "play/trial_level.h"
#include "carve/carve_board.h"
#include "chain/level_state.h"
#include "engine/screen.h"
#include "play/match.h"
#include "shell/log.h"

Trial_Hooks_Table Trial_Hooks;
Trial_Level Trial;

namespace {
// What a trial borrows from the match.
struct Match_Loan {
    // The match globals that Trial_Start and the tried level overwrite; Give_Back writes them back
    // unchanged.
    int lives, relaxed, level_crt, level_first, score, score_start, played, in_progress;
};
Match_Loan g_loan;

Match_Loan Borrow() {
    return {Lives, Relaxed_Mode, LevelCrt, LevelFirst, Score, ScoreStartLevel, PlayedTime, MatchInProgress};
}

void Give_Back(const Match_Loan& m) {
    Lives = m.lives, Relaxed_Mode = m.relaxed, LevelCrt = m.level_crt, LevelFirst = m.level_first;
    Score = m.score, ScoreStartLevel = m.score_start, PlayedTime = m.played, MatchInProgress = m.in_progress;
}
} // namespace

void Trial_Start(const std::string& level_text, const std::string& path_text, int pack,
                 std::shared_ptr<const Carve_Art> art) {
    // Borrowed only when no trial is running, so a trial started inside another one still gives
    // back the match from before the first.
    if (!Trial.active) g_loan = Borrow();
    Trial.art = std::move(art);
    Trial.active = true;
    Trial.level_text = level_text;
    Trial.path_text = path_text;
    Trial.pack = pack;
    // Set before Match_Begin, so the tried level starts without relaxed mode and outside any
    // match.
    Relaxed_Mode = 0;
    MatchInProgress = 0;
    Match_Begin(1);
    Log_Line("trying a level of the editor");
    Screen_Set(1);
}

int Trial_Active() {
    return Trial.active ? 1 : 0;
}

// Does nothing when no trial is active, so a second call cannot restore the loan twice. It also
// clears the pause, losing and winning flags left by the tried level.
void Trial_Cancel() {
    if (!Trial.active) return;
    Trial.active = false;
    Give_Back(g_loan);
    Paused = 0;
    Losing = 0;
    Winning = 0;
}

void Trial_Finish(int won) {
    if (!Trial.active) return;
    // The match is put back before the finished hook runs, so the hook sees the player's own
    // match.
    Trial_Cancel();
    Log_Line(won ? "the tried level was won" : "the tried level ended");
    if (Trial_Hooks.finished) Trial_Hooks.finished(won);
}
