// A level played from outside the campaign (the editor's "play it"): its level and path texts
// stand in for the catalogue's files, its own carved art for the pack's board (play/trial_art.h),
// and the match around it is a loan: winning or losing
// the level, or leaving it from the pause menu, gives the match back as it was and returns
// to where the trial was started. Nothing of a trial is saved: no match file, no progress,
// no high score.
#pragma once
#include <memory>
#include <string>

struct Carve_Art;

struct Trial_Hooks_Table {
    // The trial ended (won 1 or 0): the screen it was started from takes over again.
    void (*finished)(int won) = nullptr;
};
extern Trial_Hooks_Table Trial_Hooks;

// The level being tried.
struct Trial_Level {
    bool active = false;
    std::string level_text, path_text;    // the level file and the path file
    int pack = 0;                         // pack of its board, music and weather
    std::shared_ptr<const Carve_Art> art; // its board art; null until carved (play/trial_art.h)
};
extern Trial_Level Trial;

// Starts a trial of the texts: a fresh match of one level, on the in-game screen. `art` is the
// level's board art when the caller has it (the editor carved it); without it the art is
// carved from the texts when the level starts.
void Trial_Start(const std::string& level_text, const std::string& path_text, int pack,
                 std::shared_ptr<const Carve_Art> art = nullptr);
// 1 while a trial runs.
int Trial_Active();
// Ends the trial: the match as it was before, then Trial_Hooks.finished.
void Trial_Finish(int won);
// Ends the trial quietly (the level checker's tries): the match as it was before, no hook.
void Trial_Cancel();
