// Recipes of the pearls: removal bursts, halos and shards, shot trails, the gun's muzzle
// sparks, the alarm, the fireball's flames and the broken chain emblem.
#include <algorithm>
#include <cmath>
#include "engine/gfx.h"
#include "fx/fx_images.h"
#include "fx/fx_recipe_parts.h"
#include "fx/fx_recipes.h"
#include "play/gun.h"
#include "shell/app_state.h"
#include "shell/random.h"

namespace fx {
namespace {
void Heading(Gfx_Obj* o, float angle, float speed) {
    // The step is in units per second, for the Move_Step based kinds 2 and 3.
    o->step_x = std::cos(angle * kDeg) * speed;
    o->step_y = std::sin(angle * kDeg) * speed;
}

// At least one, else factor x rate (frames per second or ms of the frame).
int Burst_Count(float factor, float rate) {
    // Example: 0.25 times a 16.7 ms frame gives 4. Any product below 1 still gives 1.
    return std::max(static_cast<int>(factor * rate), 1);
}
} // namespace

Gfx_Obj* FX_NewImage(int kind, int slot, float x, float y, int delay, int z_order) {
    // A missing image takes no object from the pool.
    if (!FX_Image(slot)) {
        Gfx_Obj probe;
        FX_SetImage(&probe, slot); // logs the missing image once
        return nullptr;
    }
    Gfx_Obj* o = FX_New(kind, x, y, delay, z_order);
    if (o) FX_SetImage(o, slot);
    return o;
}

void FX_PearlBurst(float x, float y, int color, int delay) {
    // Kind 0 fades from 0.8 at 0.0008 per millisecond, so the puff lasts at most 1000 ms.
    Gfx_Obj* o = FX_NewImage(0, FXI_EXPLOSION_GREY, x, y, delay, FX_LAYER_MID);
    if (!o) return;
    Strip(o, 13, 10);
    o->alpha = 0.8f;
    o->rotate_accel = 10;
    o->rotate_angle = Fx_Rnd(0, 360);
    FX_SetColor(o, FX_DarkTint(color, kWhite));
}

void FX_PearlHalo(float x, float y, int color, int delay) {
    Gfx_Obj* o = FX_NewImage(1, FXI_GREY_HALO1, x, y, delay, FX_LAYER_MID);
    if (!o) return;
    // Kind 1 grows by Scale_speed per millisecond: 3 per second from 0.3.
    o->Scale_x = o->Scale_y = 0.3f;
    o->Fadeout = -0.0008f;
    o->Scale_speed = 0.003f;
    FX_SetColor(o, FX_DarkTint(color, kWhite));
}

void FX_PearlHaloBig(float x, float y, int color, int delay) {
    Gfx_Obj* o = FX_NewImage(1, FXI_GREY_HALO3, x, y, delay, FX_LAYER_LOW);
    if (!o) return;
    o->Fadeout = -0.0002f;
    FX_SetColor(o, FX_DarkTint(color, kWhite));
}

void FX_ShotTrail(float x, float y, int color, int delay) {
    Gfx_Obj* o = FX_NewImage(1, FXI_SPARK3, x, y, delay, FX_LAYER_LOW);
    if (!o) return;
    o->alpha = 0.2f + Fx_Rnd(0, 0.8f);
    // The two scales are drawn separately, so the glint starts stretched. Scale_Add keeps the
    // difference as both shrink.
    o->Scale_x = 0.3f + Fx_Rnd(0, 0.7f);
    o->Scale_y = 0.3f + Fx_Rnd(0, 0.7f);
    o->Fadeout = -0.0005f;
    o->Scale_speed = -0.0002f;
    o->rotate_speed = 50 + Fx_Rnd(0, 100);
    o->rotate_accel = 10 + Fx_Rnd(0, 200);
    FX_SetColor(o, FX_LightTint(color, kWhite));
}

void FX_MuzzleFlash(float x, float y, float factor, int color) {
    // Sparks fly within 20 degrees of Gun.angle at 200 per second and fall by 30 to 45 per second
    // squared.
    int n = Burst_Count(factor, static_cast<float>(InstFps));
    for (int i = 0; i < n; ++i) {
        Gfx_Obj* o = FX_NewImage(2, FXI_SPARK8, x + Fx_Rnd(-10, 10), y + Fx_Rnd(-10, 10), 0, FX_LAYER_LOW);
        if (!o) return;
        Heading(o, Gun.angle + Fx_Rnd(-20, 20), 200);
        o->move_accel = 30 + Fx_Rnd(0, 15);
        // An alpha of 1.5 is drawn opaque until the -0.004 per millisecond fade brings it below 1
        // after 125 ms.
        o->alpha = 1.5f;
        o->Fadeout = -0.004f;
        o->Scale_speed = -0.0006f;
        o->rotate_speed = 300;
        o->rotate_accel = 500;
        Strip(o, 32, 10);
        FX_SetColor(o, FX_DarkTint(color, kWhite));
    }
}

void FX_Fragments(float x, float y, int color, float factor, int delay) {
    int n = Burst_Count(factor, static_cast<float>(InstFps));
    float start = Fx_Rnd(0, 360);
    for (int i = 0; i < n; ++i) {
        Gfx_Obj* o = FX_NewImage(2, FXI_FRAGMENT2, x + Fx_Rnd(-20, 20), y + Fx_Rnd(-20, 20), delay, FX_LAYER_MID);
        if (!o) return;
        // Headings are evenly spaced from a random start. Example: n = 8 puts them 45 degrees
        // apart.
        Heading(o, start + i * 360.0f / n, 75);
        o->move_accel = 60 + Fx_Rnd(0, 15);
        o->Scale_x = o->Scale_y = 0.35f + Fx_Rnd(0, 0.2f);
        o->Scale_speed = 0.0015f;
        o->alpha = 2;
        o->Fadeout = -0.0004f;
        o->rotate_speed = 50;
        o->rotate_accel = 50;
        Strip(o, 32, 8);
        o->img_id = static_cast<float>(Fx_Rand(0, 31));
        FX_SetColor(o, FX_DarkTint(color, kWhite));
    }
}

void FX_SubSpark(float x, float y, int r, int g, int b) {
    Gfx_Obj* o = FX_NewImage(3, FXI_SPARK8, x, y, 0, FX_LAYER_LOW);
    if (!o) return;
    o->Scale_x = o->Scale_y = 0.3f + Fx_Rnd(0, 0.3f);
    o->step_x = Fx_Rnd(-6, 6);
    o->step_y = Fx_Rnd(-6, 6);
    o->Fadeout = -0.001f;
    // Each channel goes halfway to white, as COL_HALF does for kind 2.
    FX_SetColor(o, {(r + 255) / 2, (g + 255) / 2, (b + 255) / 2});
    Strip(o, 32, 10);
}

void FX_AlarmSpark(float x, float y) {
    Gfx_Obj* o = FX_NewImage(5, FXI_ALARM_SPARK, x, y, 0, FX_LAYER_MID);
    if (!o) return;
    o->Fadeout = Fx_Rnd(-0.002f, -0.001f);
    // Kind 5 damps this step by 0.99 per frame and fades by Fadeout per millisecond.
    o->step_x = Fx_Rnd(-100, 100);
    o->step_y = Fx_Rnd(-100, 100);
}

void FX_FireballTrail(float x, float y) {
    // The count follows the frame time, 0.25 per millisecond. Example: a 16.7 ms frame gives 4.
    int n = Burst_Count(0.25f, FrameTime);
    for (int i = 0; i < n; ++i) {
        float a = Fx_Rnd(0, 360);
        // About 40% of the flames go to the low layer and the rest to the middle one.
        int layer = Fx_Rand(1, 100) <= 40 ? FX_LAYER_LOW : FX_LAYER_MID;
        Gfx_Obj* o = FX_NewImage(6, FXI_FIREBALL_SPARK, x + 20 * std::cos(a * kDeg),
                                 y + 20 * std::sin(a * kDeg), 0, layer);
        if (!o) return;
        o->move_angle = Fx_Rnd(0, 360);
        o->move_speed = Fx_Rnd(35, 75);
        o->move_accel = Fx_Rnd(100, 200);
        o->rotate_speed = 50;
        o->rotate_accel = 100;
        o->rotate_angle = Fx_Rnd(0, 360);
        // This is an integer rate of 3 to 5 alpha per second, since Move_Glide fades per second.
        o->Fadeout = static_cast<float>(Fx_Rand(-5, -3));
    }
}

void FX_ChainBreak(float x, float y) {
    for (int i = 0; i < 5; ++i) {
        Gfx_Obj* o = FX_NewImage(7, FXI_CHAIN_PART0 + i, x, y, 0, FX_LAYER_MID);
        // A missing part image skips only that part; the other four still fly.
        if (!o) continue;
        // The five parts leave 72 degrees apart. At 180 to 220 units per second, slowing by 200 to
        // 225, they stop in about a second.
        o->move_angle = i * 72.0f - 90;
        o->move_speed = Fx_Rnd(180, 220);
        o->move_accel = Fx_Rnd(200, 225);
        o->Fadeout = Fx_Rnd(-1.25f, -1);
        o->img_count = 15;
    }
}
} // namespace fx
