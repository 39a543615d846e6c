// HUD, gauge and pause overlay.
#include "play/hud.h"
#include <string>
#include "content/level_catalogue.h"
#include "engine/gfx.h"
#include "engine/sound.h"
#include "play/ingame_interface.h"
#include "play/ingame_steps.h"
#include "play/trial_level.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/texts.h"

namespace {
// Draws the in-game top bar each frame: the background image, lives (hidden when Relaxed_Mode is
// 1), the level label and the score as centred text, then the win gauge clipped to the share of
// the goal already won. Gauge_Fill and Gauge_Width both derive that share from WinPointsStart and
// WinPoints. Gauge_Celebrate, called from HUD_Draw, moves the shared GaugeStage on by at most one
// stage per call and fires sparkle waves and a sound as the gauge passes half, three quarters and
// full. Draw_Plain resets the rotation, scale, alpha, colour and blend that later draws rely on.
constexpr int kPauseFont = 9;
constexpr float kPauseAlpha = 0.4f;
constexpr int kLivesX = 85, kLevelX = 216, kScoreX = 366, kTextY = 21;

const InGame_Interface& g_hud = InGameInterface;

// A trial level shows its own label; otherwise pack and index are zero-based and shown one-based,
// e.g. pack_id 0 and pack_index 4 give TxtLevel + "1-5", and an unknown level gives "?".
std::string Level_Label() {
    if (Trial_Active()) return TxtLevelOwn;
    const LevelInfo* info = Level_Info(LevelCrt);
    if (!info) return TxtLevel + "?";
    return TxtLevel + std::to_string(info->pack_id + 1) + "-" + std::to_string(info->pack_index + 1);
}

void Gauge_Draw() {
    if (!g_hud.gauge) return;
    // With nothing left to win the whole image is drawn without a clip.
    if (WinPoints <= 0) {
        Gfx_DrawImage(g_hud.gauge, GAUGE_X, GAUGE_Y, 0);
        return;
    }
    int w = Gauge_Width(g_hud.gauge_w);
    if (w <= 0) return;
    int vx, vy, vw, vh;
    Gfx_GetViewport(vx, vy, vw, vh);
    // Narrows the viewport to the filled width from the gauge's left edge, keeping the full
    // height, so only the won part of the image shows.
    Gfx_SetViewport(GAUGE_X, GAUGE_Y, w, vh);
    Gfx_DrawImage(g_hud.gauge, GAUGE_X, GAUGE_Y, 0);
    // Restores the old viewport so the draws after the gauge are not clipped.
    Gfx_SetViewport(vx, vy, vw, vh);
}
} // namespace

void HUD_Load() {
    InGameInterface_Load();
}

float Gauge_Fill() {
    // A level without a goal has a gauge of size 0: it counts as full once nothing is missing.
    if (WinPointsStart <= 0) return WinPoints < 1 ? 1.0f : 0.0f;
    // Share already won, e.g. 200 goal points with 50 left gives 0.75.
    return static_cast<float>(WinPointsStart - WinPoints) / static_cast<float>(WinPointsStart);
}

int Gauge_Width(int w) {
    if (WinPointsStart <= 0) return WinPoints <= 0 ? w : 0;
    // The product is taken in 64 bits so a wide image times a large goal can't overflow int; e.g.
    // w 300, goal 200, 50 left gives 225 pixels, and a negative result becomes 0.
    long long filled = static_cast<long long>(w) * (WinPointsStart - WinPoints) / WinPointsStart;
    return filled > 0 ? static_cast<int>(filled) : 0;
}

// Only one branch runs per call, so a gauge that jumps from empty to full takes three calls to
// reach stage 3, with 5, 10 and then 20 sparkle waves plus the sound.
void Gauge_Celebrate() {
    float f = Gauge_Fill();
    if (GaugeStage == 0 && f > 0.5f) {
        Step_Run(InGame_Steps.fx_gauge_sparkle, 5);
        GaugeStage = 1;
    } else if (GaugeStage == 1 && f > 0.75f) {
        Step_Run(InGame_Steps.fx_gauge_sparkle, 10);
        GaugeStage = 2;
    } else if (GaugeStage == 2 && f >= 0.999f) {
        Sfx_PlayAt(kSfxGetLife, ScreenCenterX);
        Step_Run(InGame_Steps.fx_gauge_sparkle, 20);
        GaugeStage = 3;
    }
}

void Draw_Plain(int blend) {
    Gfx_SetRotation(0);
    Gfx_SetScale(1, 1);
    Gfx_SetAlpha(1);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetBlend(blend);
}

void Draw_Veil(float alpha) {
    Draw_Plain(BLEND_ALPHA);
    Gfx_SetColor(0, 0, 0);
    Gfx_SetAlpha(alpha);
    Gfx_DrawRect(0, 0, ScreenWidth, ScreenHeight);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetAlpha(1);
}

void HUD_Draw() {
    Draw_Plain(BLEND_ALPHA);
    Gfx_DrawImage(g_hud.bg, 0, 0, 0);
    Font_Select(HUD_FONT);
    if (Relaxed_Mode != 1) Text_DrawCentred(TxtLives + std::to_string(Lives), kLivesX, kTextY);
    Text_DrawCentred(Level_Label(), kLevelX, kTextY);
    Text_DrawCentred(TxtScore + std::to_string(Score), kScoreX, kTextY);
    Gauge_Draw();
    Gauge_Celebrate();
}

void Pause_DrawOverlay() {
    // The veil and text appear only when the pause came from a suspend, so other pauses show no
    // overlay.
    if (Paused != 1 || PausedBySuspend != 1) return;
    Draw_Veil(kPauseAlpha);
    Font_Select(kPauseFont);
    Text_DrawCentred(TxtPause, ScreenCenterX, ScreenCenterY);
}
