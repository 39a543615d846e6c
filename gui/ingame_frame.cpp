// The in-game screen frame.
#include "gui/ingame_frame.h"
#include <cstdint>
#include "chain/chain_draw.h"
#include "chain/chain_hooks.h"
#include "chain/gobj.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/gui_list.h"
#include "play/dev_keys.h"
#include "play/hud.h"
#include "play/ingame_dialogs.h"
#include "play/ingame_steps.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "play/lose_sequence.h"
#include "chain/mod_timers.h"
#include "play/pointer.h"
#include "play/win_sequence.h"
#include "shell/app_state.h"
#include "engine/screen.h"

namespace {
// The in-game screen's widget list. InGame_Frame updates it before the level step and InGame_Draw
// draws it above the HUD. InGame_Buttons hands out this same list, and that is where
// InGame_Controls_Load adds the menu button.
GUI_List g_buttons;

// FrameTime as whole milliseconds. The fraction is dropped, so a 16.7 ms frame counts as 16.
int Frame_Ms() {
    return static_cast<int>(FrameTime);
}

// A suspend pauses only a running game and marks the pause as its own. On resume only a pause
// marked this way is lifted, so a pause the player set (such as the in-game menu's) stays through
// a suspend and resume.
void Suspend_Check() {
    if (SuspendMode != 0 && Paused == 0) {
        PausedBySuspend = 1;
        Paused = 1;
    } else if (SuspendMode == 0 && PausedBySuspend == 1) {
        PausedBySuspend = 0;
        Paused = 0;
    }
}

// When Escape and G are both hit in the same frame, only the menu opens.
void Keys() {
    if (Key_Hit(VK_ESCAPE))
        Step_Run(InGame_Dialogs.open_menu);
    else if (Key_Hit('G'))
        Step_Run(InGame_Steps.gun_toggle_guide);
}

// Each modifier step runs only while its counter is positive; the 2x and 3x score counters share
// one step.
void Mod_Timers() {
    if (PcModReverseCnt > 0) Reverse_Step();
    if (PcModPauseCnt > 0) Pause_Step();
    if (PcModScore2xCnt > 0 || PcModScore3xCnt > 0) ScoreMul_Step();
}
} // namespace

GUI_List& InGame_Buttons() {
    return g_buttons;
}

void InGame_Register() {
    Screen_Register(1, {Level_Start, Level_Leave, InGame_Frame});
}

void InGame_Load() {
    HUD_Load();
}

// Paths are generated and their segments computed before the modifier timers and Paths_Move run,
// and Win_Check comes last so it sees the state after every update of this frame.
void InGame_Update() {
    const InGame_Steps_Table& s = InGame_Steps;
    Pieces_Pre_Frame();
    Step_Run(s.hammer_input);
    if (RightHit == 1) Step_Run(s.gun_right_click);
    Step_Run(s.tutorial_tick);
    // PlayedTime stops at INT32_MAX instead of wrapping. For example, INT32_MAX - 10 plus a 16 ms
    // frame fails the test and becomes INT32_MAX.
    PlayedTime = PlayedTime < INT32_MAX - Frame_Ms() ? PlayedTime + Frame_Ms() : INT32_MAX;
    Paths_Generate();
    Paths_Compute_Segments();
    Mod_Timers();
    Paths_Move();
    Step_Run(s.shots_update);
    Step_Run(s.gun_update);
    Step_Run(s.hammer_update);
    Pushers_Update();
    Step_Run(s.fx_update);
    if (PcModPrecisionCnt > 0) Precision_Step();
    Step_Run(s.items_update);
    Win_Check();
}

// Drawn back to front: the board and effects layer -10 first, the HUD and layer 20 near the top,
// then the widgets and the hammer cursor, and the lose and pause overlays above them.
void InGame_Draw() {
    const InGame_Steps_Table& s = InGame_Steps;
    Board_Draw();
    Step_Run(s.fx_draw_layer, -10);
    Step_Run(s.gun_draw_base);
    ZList_Draw();
    if (PcModPrecisionCnt > 0) Step_Run(s.precision_draw_beam);
    Step_Run(s.gun_draw_top);
    Step_Run(s.hammer_draw_hovered);
    Paths_Draw();
    if (Dev_PathOverlay) Paths_Draw_Curves();
    Step_Run(s.items_draw);
    Step_Run(s.fx_draw_layer, 10);
    Step_Run(s.weather_frame);
    HUD_Draw();
    Step_Run(s.fx_draw_layer, 20);
    Step_Run(s.hammer_draw_icon);
    g_buttons.Draw_All();
    Step_Run(s.hammer_draw_cursor);
    Lose_DrawOverlay();
    Pause_DrawOverlay();
    DevKeys_Run();
}

void InGame_Frame() {
    Suspend_Check();
    if (FirstFrame == 1) FirstFrame = 0;
    Keys();
    g_buttons.Update_All();
    // While paused, neither the level nor LevelTime advances, but the frame is still drawn.
    if (Paused == 0) {
        if (Losing == 1) {
            // With LoseStage at -1 the lose sequence holds still while the screen keeps drawing.
            if (LoseStage != -1) Lose_Step();
        } else if (Winning == 1) {
            Win_Step();
        } else {
            InGame_Update();
        }
        // A step may have left the in-game screen; the frame then ends before adding to LevelTime
        // or drawing.
        if (ScreenState != 1) return;
        LevelTime += Frame_Ms();
    }
    InGame_Draw();
    // Blending goes back to alpha after the draw phase.
    Gfx_SetBlend(BLEND_ALPHA);
    // Counts every frame that reaches the draw, paused ones included.
    LevelFrameCounter += 1;
}
