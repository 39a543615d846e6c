// Developer keys.
#include "play/dev_keys.h"
#include <string>
#include "chain/chain_hooks.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "content/level_catalogue.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "play/ingame_steps.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "play/lose_sequence.h"
#include "play/pointer.h"
#include "chain/score.h"
#include "play/win_sequence.h"
#include "shell/app_state.h"
#include "shell/random.h"

namespace {
// Equal to the points_enable that Hammer_Init gives the first hammer level. Hammer_Update works
// the level out from HammerScore: one H press from zero gives 300, which is level 0, the third
// press reaches 900, which is level 1, and the eighth reaches 2400, which is level 2.
constexpr int kHammerLevel1 = 300;     // hammer points of its first level
constexpr int kFreezeMs = 5000;        // Z
constexpr int kPrecisionMs = 20000;    // X
constexpr int kScoreKeyPoints = 30000; // E
constexpr int kArtefactKind = 4, kCoinKind = 0;

// Destruction with its effects: kind 2 pops, kind 0 is silent.
void Destroy(Piece* pc, int kind) {
    Chain_Hooks.Destroy(pc, kind, pc->color, 0, 0);
}

void Draw_Timing() {
    // Level_Info can return null, and then the pack is shown as 0.
    const LevelInfo* info = Level_Info(LevelCrt);
    Gfx_SetFont(nullptr);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetAlpha(1);
    Gfx_DrawText("timing=0", 600, 20);
    std::string line = "- PACK : " + std::to_string(info ? info->pack_id : 0) + " -- level " +
                       std::to_string(LevelCrt) + " -- board_id = " + std::to_string(BoardId) +
                       "  win points=" + std::to_string(WinPoints) +
                       "total=" + std::to_string(WinPointsStart);
    Gfx_DrawText(line, 100, 60);
}

// K + middle click: every pearl under the pointer pops.
void Pop_Under_Pointer() {
    // The next link is read before Destroy, so the walk does not rely on the links of a pearl that
    // has just been destroyed.
    for (Piece* pc = Pieces.list_first; pc;) {
        Piece* next = pc->list_next;
        // The test is a square of side 2*radius with strict bounds, so a pointer lying exactly on
        // an edge of the square misses.
        if (PtrX > pc->x - pc->radius && PtrX < pc->x + pc->radius && PtrY > pc->y - pc->radius &&
            PtrY < pc->y + pc->radius)
            Destroy(pc, 2);
        pc = next;
    }
}

void Clear_Tracks() {
    // Every pearl on every path goes, along pc_next, with kind 0, so nothing pops. The next link
    // is read before each Destroy.
    for (int i = 0; i < Paths.count; ++i)
        for (Piece* pc = Paths.pool[i].first_pc; pc;) {
            Piece* next = pc->pc_next;
            Destroy(pc, 0);
            pc = next;
        }
}

// The debug-mode table, first match wins.
void Debug_Keys() {
    // Only the first matching branch runs in a frame. F1 uses Key_Down, so while F1 is held no
    // other debug key in this chain is read.
    if (Key_Down(VK_F1)) {
        Draw_Timing();
    } else if (Key_Hit(VK_F3)) {
        FrameCounter = 1;
        TotalFrameTime = 1;
    } else if (Key_Hit('D')) {
        // XOR with 1 flips between 0 and 1 as long as the flag starts as 0 or 1; the same holds
        // for the next two toggles.
        Dev_PathOverlay ^= 1;
    } else if (Key_Hit('P')) {
        Dev_ChainOverlay ^= 1;
    } else if (Key_Hit('S')) {
        Dev_Stop ^= 1;
    } else if (Key_Hit('B') || Key_Hit('F')) {
        // One charge per press. Fire spends one charge per shot, and Keep_Pearls turns the loaded
        // pearl into a fireball while the count is 1 or more.
        PcModFireballCnt += 1;
    } else if (Key_Down('K') && MiddleHit) {
        Pop_Under_Pointer();
    } else if (Key_Hit('I')) {
        Step_Run(InGame_Steps.item_create, Rand(0, 1) ? kArtefactKind : kCoinKind, PtrX, PtrY);
    } else if (Key_Hit_Ctrl('R')) {
        Level_Start();
    } else if (Key_Hit_Ctrl('W')) {
        Dev_WinNow();
    } else if (Key_Hit_Ctrl('O')) {
        Clear_Tracks();
    } else if (Key_Hit('H')) {
        HammerScore += kHammerLevel1;
    } else if (Key_Hit_Ctrl('L')) {
        Level_Lose();
    } else if (Key_Hit('Q')) {
        // Lives is zeroed first, so the lose runs with no lives left. Ctrl+L loses without
        // changing Lives.
        Lives = 0;
        Level_Lose();
    } else if (Key_Hit('Z')) {
        PcModPauseCnt = kFreezeMs;
        Step_Run(InGame_Steps.fx_freeze, static_cast<float>(ScreenCenterX),
                 static_cast<float>(ScreenCenterY));
    } else if (Key_Hit('X')) {
        PcModPrecisionCnt = kPrecisionMs;
    } else if (Key_Hit('J')) {
        // 0 becomes -1. Any other value, the 5000 set by Z included, becomes 0.
        PcModPauseCnt = PcModPauseCnt == 0 ? -1 : 0;
    } else if (Key_Hit('E')) {
        Score_Add(kScoreKeyPoints, 1);
    }
}
} // namespace

void Dev_WinNow() {
    // WinPoints is zeroed, and every path's first and last pearl is set to null, before Win_Check
    // runs.
    WinPoints = 0;
    for (int i = 0; i < Paths.count; ++i) {
        Paths.pool[i].Set_First(nullptr);
        Paths.pool[i].Set_Last(nullptr);
    }
    Win_Check();
}

void DevKeys_Run() {
    // This pair works outside debug mode too.
    if (Key_Down('N') && Key_Hit_Ctrl('W')) Dev_WinNow();
    // Only a DebugMode of exactly 1 turns on the table.
    if (DebugMode == 1) Debug_Keys();
}
