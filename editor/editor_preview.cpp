// Preview: the chain simulation on the edited tracks with the game's hooks swapped for a hole
// that swallows pearls and no alarm, roll-back offer or loss.
#include "editor/editor_preview.h"
#include "chain/chain_frame.h"
#include "chain/chain_hooks.h"
#include "chain/colors.h"
#include "chain/gobj.h"
#include "chain/level_state.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "content/level_catalogue.h"
#include "content/path_file.h"
#include "editor/editor_art.h"
#include "editor/editor_level.h"

namespace {
struct Preview_State {
    bool running = false;
    Chain_Hooks_Table game_hooks; // the game's hooks, given back when the preview stops
};
Preview_State g;

void Swallow(Piece* pc) {
    pc->Destroy_Basic();
}

void Clear_Chain() {
    Chain_Reset();
    Paths_Reset();
}
} // namespace

void Editor_Preview_Start(const Editor_Level& level) {
    if (!g.running) g.game_hooks = Chain_Hooks;
    g.running = true;
    Chain_Hooks = g.game_hooks;
    Chain_Hooks.Hole_Enter = Swallow;
    Chain_Hooks.Hole_Move = nullptr;
    Chain_Hooks.Level_Lose = nullptr;
    Chain_Hooks.Alarm_Update = nullptr;
    Chain_Hooks.Open_Rollback_Offer = nullptr;
    LevelState_Reset();
    WinPoints = WinPointsStart = 1 << 30; // the gauge never fills: the waves keep coming
    FirstFrame = 0;
    Clear_Chain();
    Colors_Clear();
    const LevelFile_Data& s = level.settings;
    for (int i = 0; i < s.colors_count; ++i)
        Color_Add(s.colors[i], 100);
    if (s.colors_count == 0) Color_Add(0, 100);
    Path_File_Context ctx;
    ctx.board_id = s.board;
    ctx.pack_folder = PackNames[s.pack >= 0 && s.pack < PACKS_COUNT ? s.pack : 0];
    ctx.elem_image = Editor_Elem_Image;
    Path_File_Apply(level.paths, "the edited level", ctx);
}

void Editor_Preview_Frame(bool paused) {
    if (!g.running) return;
    if (!paused) Chain_Sim_Frame();
    ZList_Draw();
}

void Editor_Preview_Stop() {
    if (!g.running) return;
    Clear_Chain();
    Chain_Hooks = g.game_hooks;
    g.running = false;
}
