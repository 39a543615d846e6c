// Lose sequence stages and overlay.
#include "play/lose_sequence.h"
#include <string>
#include "chain/chain_hooks.h"
#include "chain/piece.h"
#include "engine/gfx.h"
#include "engine/sound.h"
#include "play/hud.h"
#include "play/ingame_dialogs.h"
#include "play/ingame_steps.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/texts.h"
#include "play/trial_level.h"

namespace {
constexpr int kLoseFont = 9;

// Destruction with its effects: kind 2 pops, kind 0 is silent.
void Destroy(Piece* pc, int kind) {
    Chain_Hooks.Destroy(pc, kind, pc->color, 0, 0);
}

// Walks the pearl list taking each next link before the pearl may be destroyed.
template <typename Fn> void Each_Piece(Fn fn) {
    // fn may destroy pc, which is why next is taken first; fn must not destroy any pearl other
    // than pc, or next may point to a freed pearl.
    for (Piece* pc = Pieces.list_first; pc;) {
        Piece* next = pc->list_next;
        fn(pc);
        pc = next;
    }
}

// Stage 0: the board is cleared; only the pushers stay, off their tracks.
void Stage_Clear() {
    // Every pearl, pushers included, leaves its track in a full pass before the destruction pass;
    // the pushers then stay alive for the turning and flying stages.
    Each_Piece([](Piece* pc) { pc->Remove_From_Path(); });
    Each_Piece([](Piece* pc) {
        if (pc->color != PC_PUSHER) Destroy(pc, 2);
    });
    Step_Run(InGame_Steps.items_kill_all);
    // With no life left, the text stage is skipped and the sequence goes straight to turning.
    // Lose_DrawOverlay draws nothing while Lives is 0.
    if (Lives < 1) {
        LoseStage = 2;
    } else {
        LoseStage = 1;
        LoseTextAlpha = 0;
    }
}

void Stage_TextIn() {
    // Alpha grows by LOSE_TEXT_IN per unit of FrameDt and is capped at 1; reaching the cap moves
    // the sequence to stage 2.
    LoseTextAlpha += LOSE_TEXT_IN * FrameDt;
    if (LoseTextAlpha > 1) {
        LoseTextAlpha = 1;
        LoseStage = 2;
    }
}

// Turns one pusher towards straight up; true while it still had to turn.
bool Turn_Up(Piece* pc) {
    // Only the snap at the bottom sets the angle to exactly PUSHER_HEADING_UP, so a pusher that
    // has finished turning returns false from then on. Angles between 90 and the heading turn
    // upwards; all other angles turn downwards and are lifted by 360 when they fall below 0. A
    // step that carries the angle across the heading flips the side test, and the angle is set to
    // the heading.
    if (pc->angle == PUSHER_HEADING_UP) return false;
    while (pc->angle < 0)
        pc->angle += 360;
    float before = pc->angle;
    float step = PUSHER_TURN_SPEED * FrameDt;
    pc->angle += (before > 90 && before < PUSHER_HEADING_UP) ? step : -step;
    if ((before < PUSHER_HEADING_UP) != (pc->angle < PUSHER_HEADING_UP)) pc->angle = PUSHER_HEADING_UP;
    pc->anim_angle = pc->angle;
    return true;
}

void Stage_Turn() {
    bool turning = false;
    Each_Piece([&turning](Piece* pc) {
        // Turn_Up comes first in the || so that every pusher turns on every frame; written the
        // other way round, the short-circuit would stop the other pushers once one had turned.
        if (pc->color == PC_PUSHER)
            turning = Turn_Up(pc) || turning;
        else
            Destroy(pc, 0);
    });
    // The stage changes only on a frame where no pusher had to turn.
    if (!turning) LoseStage = 3;
}

void Stage_FlyOff() {
    bool left = false;
    Each_Piece([&left](Piece* pc) {
        if (pc->color != PC_PUSHER) {
            Destroy(pc, 0);
            return;
        }
        // Speed grows by PUSHER_FLY_ACCEL for each unit of FrameDt, and y shrinks, so the pusher
        // climbs faster and faster.
        pc->spd += PUSHER_FLY_ACCEL * FrameDt;
        pc->y -= pc->spd * FrameDt;
        if (pc->IsVisible()) {
            Step_Run(InGame_Steps.fx_pusher_fire, pc->x, pc->y);
            left = true;
        } else {
            Destroy(pc, 0);
        }
    });
    // Stage 3 ends only when no pusher is left on screen and the fade, which Lose_Step advances,
    // has reached LOSE_FADE_MAX.
    if (left || LoseFade < LOSE_FADE_MAX) return;
    if (Lives < 1)
        Game_Over();
    else
        LoseStage = 4;
}

void Stage_TextOut() {
    LoseTextAlpha -= LOSE_TEXT_OUT * FrameDt;
    // The stage ends on the first frame the alpha drops below 0; the alpha is then clamped back to
    // 0.
    if (LoseTextAlpha >= 0) return;
    LoseTextAlpha = 0;
    LoseStage = -1;
    if (Trial_Active()) return Trial_Finish(0); // a tried level is not tried again by itself
    // A player with 1 life drops to 0 and the level still restarts; Lose_Text then shows the
    // last-life text.
    Lives -= 1;
    if (Lives >= 0) {
        // The attempt's points go with the attempt: the level starts again from its start score.
        Score = ScoreStartLevel;
        Level_Start();
    }
}

} // namespace

std::string Lose_Text() {
    // Lives 3 gives "3" followed by TxtLivesLeft; Lives of 1 or 0 gives TxtLastLife.
    return Lives < 2 ? TxtLastLife : std::to_string(Lives) + TxtLivesLeft;
}

void Level_Lose() {
    // A second call during a running sequence does nothing, and relaxed mode never starts one.
    if (Relaxed_Mode == 1 || Losing == 1) return;
    Losing = 1;
    LoseStage = 0;
    HammerScore = 0;
    Step_Run(InGame_Steps.hammer_reset);
    Sfx_PlayAt(kSfxLevelLose, ScreenCenterX);
}

void Lose_Step() {
    Step_Run(InGame_Steps.fx_update);
    // The stage is kept before dispatch so that the fade test below uses the stage that ran this
    // frame, not the stage it moved on to.
    int stage = LoseStage;
    switch (stage) {
    case 0:
        Stage_Clear();
        break;
    case 1:
        Stage_TextIn();
        break;
    case 2:
        Stage_Turn();
        break;
    case 3:
        Stage_FlyOff();
        break;
    case 4:
        Stage_TextOut();
        break;
    default:
        return;
    }
    if ((stage == 3 || stage == 4) && Losing == 1 && LoseFade < LOSE_FADE_MAX) {
        LoseFade += LOSE_FADE_SPEED * FrameDt;
        if (LoseFade > LOSE_FADE_MAX) LoseFade = LOSE_FADE_MAX;
    }
}

void Lose_DrawOverlay() {
    // With no lives left, neither the veil nor the text is drawn.
    if (Losing != 1 || Lives == 0) return;
    Draw_Plain(BLEND_ALPHA);
    if (LoseFade > 0) Draw_Veil(LoseFade);
    if (LoseStage >= 1 && LoseStage <= 4) {
        Font_Select(kLoseFont);
        std::string text = Lose_Text();
        // The shadow sits 2 pixels up and to the left at a fixed 0.75 alpha; only the white text
        // follows LoseTextAlpha.
        Gfx_SetColor(24, 24, 24);
        Gfx_SetAlpha(0.75f);
        Text_DrawCentred(text, ScreenCenterX - 2, ScreenCenterY - 2);
        Gfx_SetColor(255, 255, 255);
        Gfx_SetAlpha(LoseTextAlpha);
        Text_DrawCentred(text, ScreenCenterX, ScreenCenterY);
    }
    // White and full alpha are restored so that later drawing is not tinted or faded.
    Gfx_SetColor(255, 255, 255);
    Gfx_SetAlpha(1);
}

void Game_Over() {
    if (Trial_Active()) return Trial_Finish(0);
    Step_Run(InGame_Steps.match_files_delete);
    // Stage -1 makes the switch in Lose_Step return before any stage or fade step runs.
    LoseStage = -1;
    Step_Run(InGame_Dialogs.open_game_over);
}
