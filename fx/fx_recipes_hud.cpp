// Recipes of the interface and of winning and losing: gauge sparkles, floating texts, the
// new-life heart, the win pearl's glints and burst, the menu sparkle, the pushers' fire.
#include <algorithm>
#include <cmath>
#include "engine/gfx.h"
#include "fx/fx_images.h"
#include "fx/fx_recipe_parts.h"
#include "fx/fx_recipes.h"
#include "play/ingame_interface.h"
#include "play/hud.h"
#include "shell/app_state.h"
#include "shell/random.h"

namespace fx {
namespace {
// The popup heart and sparks start from the lives text position, and their heading points from it
// toward the screen centre.
constexpr float kLivesX = 85, kLivesY = 21; // the lives text of the HUD

// One gliding object: heading, speed, deceleration and alpha fade per second.
Gfx_Obj* Glider(int kind, int slot, float x, float y, int layer, float heading, float speed, float decel,
                float fade) {
    // A null result means the image is missing or the pool is full. Callers end their loop on it.
    // `fade` is alpha per second, because the glide movers fade by Dt_S.
    Gfx_Obj* o = FX_NewImage(kind, slot, x, y, 0, layer);
    if (!o) return nullptr;
    o->move_angle = heading;
    o->move_speed = speed;
    o->move_accel = decel;
    o->Fadeout = fade;
    return o;
}

void Life_Sparks(float x, float y) {
    // Example: at a 16.7 ms frame the count is max(167, 64) = 167 sparks. It never falls below 64.
    int n = std::max(static_cast<int>(10 * FrameTime), 64);
    for (int i = 0; i < n; ++i) {
        Gfx_Obj* o = Glider(18, FXI_NEWLIFE_SPARKS, x, y, FX_LAYER_TOP, Fx_Rnd(0, 360), Fx_Rnd(300, 600),
                            Fx_Rnd(200, 350), Fx_Rnd(-0.95f, -0.7f));
        if (!o) return;
        // Kind 18 never steps frames, so each spark keeps the random one of its two frames.
        o->img_id = static_cast<float>(Fx_Rand(0, 1));
        o->img_count = 2;
    }
}

// A trail of kind `kind` round a point: one object per 1 / rate ms of the frame, at least one.
void Trail(int kind, int slot, float x, float y, float rate, float speed_lo, float speed_hi, float dec_lo,
           float dec_hi, float fade_lo, float fade_hi, int frames) {
    // Example: a rate of 0.2 at 16.7 ms gives 3 objects per frame. The random start frame stays,
    // because kinds 20 and 21 do not animate.
    int n = std::max(static_cast<int>(rate * FrameTime), 1);
    float r = Spread(slot, 0.4f);
    for (int i = 0; i < n; ++i) {
        Gfx_Obj* o = Glider(kind, slot, x + Fx_Rnd(-r, r), y + Fx_Rnd(-r, r), FX_LAYER_LOW, Fx_Rnd(0, 360),
                            Fx_Rnd(speed_lo, speed_hi), Fx_Rnd(dec_lo, dec_hi), Fx_Rnd(fade_lo, fade_hi));
        if (!o) return;
        o->img_count = frames;
        o->img_id = frames > 1 ? static_cast<float>(Fx_Rand(0, frames - 1)) : 0;
    }
}
} // namespace

void FX_GaugeSparkle(int waves) {
    int filled = Gauge_Width(InGameInterface.gauge_w);
    // waves is clamped to 0..40, and the loop runs waves + 1 times. Waves start 120 ms apart, each
    // sparkle delayed by up to 240 ms more.
    waves = std::clamp(waves, 0, 40);
    for (int w = 0; w <= waves; ++w) {
        // Sparkles run from x 466 to the end of the filled gauge, 5 to 8 units apart.
        for (int x = 466; x <= GAUGE_X + 8 + filled; x += 4 + Fx_Rand(1, 4)) {
            int delay = w * 120 + Fx_Rand(0, 240);
            Gfx_Obj* o = FX_NewImage(14, FXI_CIRCLE_WAVE, static_cast<float>(x),
                                     static_cast<float>(10 + Fx_Rand(1, 20)), delay, FX_LAYER_TOP);
            if (!o) return;
            o->img_count = 31;
            o->anim_period = o->anim_timer = 15;
            o->alpha = 0.1f;
            o->Scale_x = o->Scale_y = 0.1f + Fx_Rnd(0, 0.15f);
            o->Fadein = 0.006f;
            o->Fadeout = -0.003f;
            // About 30% of the sparkles drift 10 to 40 units per second in a random direction
            // through kind 14's Move_Step.
            if (Fx_Rand(1, 100) <= 30) {
                float a = Fx_Rnd(0, 360) * kDeg, v = Fx_Rnd(10, 40);
                o->step_x = std::cos(a) * v;
                o->step_y = std::sin(a) * v;
            }
        }
    }
}

void FX_TextPopup(const std::string& text, int font, float x, float y, float heading, int number) {
    // Empty text makes nothing.
    if (text.empty()) return;
    Gfx_Obj* o = FX_New(16, x, y, 0, FX_LAYER_MID);
    if (!o) return;
    o->str.assign(text);
    o->font = font;
    // The text flies off at a right angle to `heading`, to either side. It loses 0.5 to 1 of alpha
    // per second and is removed by Move_Glide once alpha turns negative.
    o->move_angle = heading + (Fx_Rand(0, 1) ? 90 : -90);
    o->move_speed = Fx_Rnd(135, 175);
    o->move_accel = Fx_Rnd(50, 100);
    o->Fadeout = Fx_Rnd(-1, -0.5f);
    o->data1 = number;
}

void FX_NewLife() {
    // atan2 gives radians, and dividing by kDeg turns them into the degrees Move_Glide expects.
    float heading = std::atan2(ScreenCenterY - kLivesY, ScreenCenterX - kLivesX) / kDeg;
    if (Gfx_Obj* heart =
            Glider(19, FXI_NEWLIFE_HEART, kLivesX, kLivesY, FX_LAYER_TOP, heading, 200, 50, -0.35f))
        heart->Scale_x = heart->Scale_y = 1.5f;
    Life_Sparks(kLivesX, kLivesY);
}

void FX_WinSparkle(float x, float y) {
    // About one glint per 5 ms of frame time. Each fades 3 to 5 alpha per second.
    Trail(20, FXI_WIN_PC_SPARK, x, y, 0.2f, 35, 75, 100, 200, -5, -3, 1);
}

void FX_WinBurst(float x, float y) {
    // The win burst reuses the new-life sparks.
    Life_Sparks(x, y);
}

void FX_MenuSparkle(float x, float y) {
    // The position is cut to whole units. Fadein is per millisecond and Scale_speed per second, as
    // Age_MenuSparkle uses them.
    Gfx_Obj* o = FX_NewImage(4, FXI_SPARK_MM, std::trunc(x), std::trunc(y), 0, FX_LAYER_MID);
    if (!o) return;
    float r = Fx_Rnd(0, 0.1f);
    o->Scale_x = o->Scale_y = 0.1f + r;
    o->Scale_speed = Fx_Rnd(0.5f, 3);
    o->alpha = Fx_Rnd(0, 0.5f);
    o->Fadeout = Fx_Rnd(-0.002f, -0.001f);
    o->Fadein = 0.002f;
    o->img_count = 32;
    o->anim_period = 30;
    o->rotate_speed = Fx_Rnd(0, 100);
    o->rotate_accel = Fx_Rnd(100, 200);
}

void FX_PusherFire(float x, float y) {
    // A rate of 0.65 per millisecond gives about 10 dark flames at a 16 ms frame.
    Trail(21, FXI_DARK_PARTS, x, y, 0.65f, 150, 350, 20, 40, -1, -0.5f, 3);
}
} // namespace fx
