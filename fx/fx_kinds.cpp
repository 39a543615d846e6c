// The behaviour kinds: how each kind moves (update phase), ages, ends and is drawn (layer
// passes). One table entry per kind; kinds 10 and 12 remove their target pearl when their
// animation reaches its last frame.
#include <algorithm>
#include <cmath>
#include <string>
#include "chain/piece.h"
#include "engine/gfx.h"
#include "engine/sound.h"
#include "fx/fx_recipes.h"
#include "fx/gfx_obj.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/log.h"
#include "shell/random.h"

namespace {
// Headings and rotate_angle are kept in degrees; multiplying by kDeg gives the radians that
// std::cos and std::sin take.
constexpr float kDeg = 3.14159265358979f / 180.0f;
constexpr float kHammerIconX = 740, kHammerIconY = 92; // where hammer charge sparks fly to

// Rates named per millisecond (Fadein, most Fadeout values, the spin and explosion rates) are
// multiplied by this factor.
float Dt_Ms() {
    return FrameTime;
}
// Speeds, accelerations and Scale_speed given per second are multiplied by this factor. So are the
// glide fades.
float Dt_S() {
    return FrameDt;
}

// ---- Movement -------------------------------------------------------------------------

bool Move_None(Gfx_Obj*) {
    // Kinds using this stay where they were made; only their ageing function can end them.
    return true;
}

// The step is added once per call whatever the frame time, so how fast this kind moves follows the
// frame rate. It is also the only mover that changes z.
bool Move_PerFrame(Gfx_Obj* o) { // kind 0: no time factor
    o->x += o->step_x;
    o->y += o->step_y;
    o->z += o->step_z;
    return true;
}

// step_x and step_y are units per second. Example: step_x 200 at FrameDt 0.016 moves x by 3.2.
bool Move_Step(Gfx_Obj* o) {
    o->x += o->step_x * Dt_S();
    o->y += o->step_y * Dt_S();
    return true;
}

// The position moves with the old step_y first, then step_y grows by move_accel per second, like
// falling under gravity.
bool Move_Gravity(Gfx_Obj* o) {
    Move_Step(o);
    o->step_y += o->move_accel * Dt_S();
    return true;
}

// The 0.99 damping is applied per call, so it works faster at a high frame rate. Alpha fades by
// Fadeout per millisecond.
bool Move_Damped(Gfx_Obj* o) {
    Move_Step(o);
    o->step_x *= 0.99f;
    o->step_y *= 0.99f;
    o->alpha += o->Fadeout * Dt_Ms();
    return true;
}

// Speed drops by move_accel per second and stops at 0; it is never pushed negative. Alpha here
// fades per second. Example: a text popup with Fadeout -0.5 loses half an alpha each second.
bool Move_Glide(Gfx_Obj* o) {
    if (o->move_speed > 0) o->move_speed = std::max(0.0f, o->move_speed - o->move_accel * Dt_S());
    o->x += std::cos(o->move_angle * kDeg) * o->move_speed * Dt_S();
    o->y += std::sin(o->move_angle * kDeg) * o->move_speed * Dt_S();
    o->alpha += o->Fadeout * Dt_S();
    // Only kind 7 steps its frame while gliding, passing its current speed to Anim_Wrap. The other
    // gliding kinds keep the frame their recipe chose.
    if (o->name == 7 && o->img_count > 0) o->img_id = Anim_Wrap(o->img_id, o->img_count, o->move_speed);
    // Kinds 16 and 19 are the only ones ended by movement. FX_Move removes them once alpha goes
    // negative; the other gliding kinds end through their ageing test.
    return !((o->name == 16 || o->name == 19) && o->alpha < 0);
}

bool Move_Home(Gfx_Obj* o) {
    o->step_x = (kHammerIconX - o->x) * 120 * Dt_S();
    o->step_y = (kHammerIconY - o->y) * 120 * Dt_S();
    return Move_Step(o);
}

// The target pearl while it is still the pearl the effect was made for.
Piece* Target(const Gfx_Obj* o) {
    // Besides alive, the id must still match pc_id. A Piece reused for another pearl is then
    // neither followed nor removed.
    Piece* pc = o->pc;
    return pc && pc->alive && pc->id == o->pc_id ? pc : nullptr;
}

// Without a live target the object keeps its old position and step. The chase speed is
// proportional to the distance that remains.
void Follow(Gfx_Obj* o, float factor) {
    if (const Piece* pc = Target(o)) {
        o->step_x = (pc->x - o->x) * factor * Dt_S();
        o->step_y = (pc->y - o->y) * factor * Dt_S();
        Move_Step(o);
    }
}

// The smash closes in with factor 500, faster than the star burst with 200.
bool Move_Follow_Smash(Gfx_Obj* o) {
    Follow(o, 500);
    return true;
}

bool Move_Follow_Star(Gfx_Obj* o) {
    Follow(o, 200);
    return true;
}

// The position is set outright on a circle of radius move_speed round the centre (spd_x, spd_y).
// The angle turns backwards by rotate_accel per second, the turn speeds up by 6 per second, and
// the radius widens by 2 per second.
bool Move_Spiral(Gfx_Obj* o) {
    o->x = o->spd_x + o->move_speed * std::cos(o->rotate_angle * kDeg);
    o->y = o->spd_y + o->move_speed * std::sin(o->rotate_angle * kDeg);
    // std::fmod keeps the sign, so the decreasing angle stays between -360 and 360. cos and sin
    // accept that.
    o->rotate_angle = std::fmod(o->rotate_angle - o->rotate_accel * Dt_S(), 360.0f);
    o->rotate_accel += 6 * Dt_S();
    o->move_speed += 2 * Dt_S();
    return true;
}

using Move_Fn = bool (*)(Gfx_Obj*);
// Indexed by the kind stored in o->name, one mover per kind. No bounds check is made here, so name
// must be below FX_KIND_COUNT.
const Move_Fn kMove[FX_KIND_COUNT] = {
    Move_PerFrame,    Move_None,  Move_Gravity, Move_Step,  Move_None,         Move_Damped,
    Move_Glide,       Move_Glide, Move_Home,    Move_None,  Move_Follow_Smash, Move_Spiral,
    Move_Follow_Star, Move_None,  Move_Step,    Move_Glide, Move_Glide,        Move_Step,
    Move_Glide,       Move_Glide, Move_Glide,   Move_Glide,
};

// ---- Ageing helpers -------------------------------------------------------------------

// Next frame when the frame timer runs out; a looping strip wraps, a capped one stops at
// img_count (drawn as its last frame).
void Animate(Gfx_Obj* o, bool loop) {
    // The timer is a whole number of milliseconds and loses the truncated frame time. The strip
    // advances at most one frame per call, however far below zero the timer went. Example:
    // anim_period 10 at a 16.7 ms frame gives 10 - 16 = -6, so the frame advances on every call.
    o->anim_timer -= static_cast<int>(Dt_Ms());
    if (o->anim_timer >= 0) return;
    o->img_id += 1;
    o->anim_timer = o->anim_period;
    if (loop && o->img_id >= o->img_count) o->img_id = 0;
    // A capped strip first reaches img_count, which is what Last_Frame tests. The next increment
    // would give img_count + 1 and is pulled back, so img_id rests at img_count.
    if (!loop && o->img_id > o->img_count) o->img_id = static_cast<float>(o->img_count);
}

// rotate_speed is in degrees per second and rotate_accel in degrees per second squared. Both are
// converted from the millisecond frame time.
void Spin(Gfx_Obj* o) {
    o->rotate_speed += o->rotate_accel * Dt_Ms() / 1000;
    o->rotate_angle = std::fmod(o->rotate_angle + o->rotate_speed * Dt_Ms() / 1000, 360.0f);
}

void Scale_Add(Gfx_Obj* o, float d) {
    o->Scale_x += d;
    o->Scale_y += d;
}

// Alpha rises by Fadein per millisecond and never passes `top`.
void Fade_In_To(Gfx_Obj* o, float top) {
    o->alpha = std::min(top, o->alpha + o->Fadein * Dt_Ms());
}

// c moved the share k of the way to `to`.
int Toward(int c, int to, float k) {
    // The result is rounded and clamped to 0..255. A small share stalls short of the goal: with k
    // 0.01 toward 255, 205 + 0.5 rounds up to 206, but 206 + 0.49 stays at 206.
    return std::clamp(static_cast<int>(std::lround(c + (to - c) * k)), 0, 255);
}

bool Last_Frame(const Gfx_Obj* o) {
    // This becomes true once a capped Animate has moved img_id onto img_count, one past the
    // strip's last real frame.
    return o->img_id >= o->img_count;
}

// The end of a smash or star burst: the target goes (once; nothing when it is gone already).
void Remove_Target(Gfx_Obj* o, bool by_set) {
    // The target is cleared before anything else, so a second call finds no pearl and removes
    // nothing. The log line is written once while FX.target_gone_logged stays set.
    Piece* pc = Target(o);
    o->pc = nullptr;
    o->pc_id = -1;
    if (!pc) {
        if (!FX.target_gone_logged) Log_Line("effects: target pearl already removed");
        FX.target_gone_logged = true;
        return;
    }
    // The position is copied before the removal call, so the sound uses the place the pearl had
    // just before it.
    float px = pc->x, py = pc->y;
    // by_set is true only for a kind 10 object whose data1 is 1. FX_HammerSmash stores its mode
    // there.
    if (by_set)
        pc->Remove_By_Set(0);
    else
        pc->Destroy(1, pc->color, 0, 0);
    Sfx_PlayMatch(px, py);
}

// ---- Ageing by kind (false: the object ends) ------------------------------------------

bool Age_Explosion(Gfx_Obj* o) { // 0
    // The object shrinks in alpha by 0.0008 per millisecond, so starting at 0.8 it ends within
    // 1000 ms. It also ends earlier if the capped strip reaches its end first.
    o->alpha -= 0.0008f * Dt_Ms();
    if (o->alpha <= 0) return false;
    Scale_Add(o, 0.0008f * Dt_Ms());
    Spin(o);
    Animate(o, false);
    return !Last_Frame(o);
}

bool Age_Halo(Gfx_Obj* o) { // 1
    // The ring ends when alpha reaches 0 or either scale reaches 0. A negative Scale_speed, such
    // as the shot trail's -0.0002, shrinks it toward that end.
    o->alpha += o->Fadeout * Dt_Ms();
    if (o->alpha <= 0) return false;
    Scale_Add(o, o->Scale_speed * Dt_Ms());
    if (o->Scale_x <= 0 || o->Scale_y <= 0) return false;
    // The colour drifts toward white by 1% per frame. Per the Toward example, a channel starting
    // below 206 stops at 206.
    o->Red = Toward(o->Red, 255, 0.01f);
    o->Green = Toward(o->Green, 255, 0.01f);
    o->Blue = Toward(o->Blue, 255, 0.01f);
    Spin(o);
    return true;
}

bool Age_Spark(Gfx_Obj* o) { // 2
    o->alpha += o->Fadeout * Dt_Ms();
    if (o->alpha <= 0) return false;
    // In state 1 the scale moves by Scale_speed per millisecond until it crosses 0.6 in the
    // direction of its sign. Any other state shrinks by 0.001 per millisecond. Example: fragments
    // of scale 0.35 to 0.55 at +0.0015 reach 0.6 within about 167 ms.
    if (o->state == 1) {
        Scale_Add(o, o->Scale_speed * Dt_Ms());
        if (o->Scale_speed >= 0 ? o->Scale_x >= 0.6f : o->Scale_x <= 0.6f) o->state = 2;
    } else {
        Scale_Add(o, -0.001f * Dt_Ms());
    }
    if (o->Scale_x <= 0 || o->Scale_y <= 0) return false;
    Spin(o);
    if (o->img_count > 1) Animate(o, true);
    // Sub-sparks are only made above 20 fps. The first draw succeeds less often as alpha falls,
    // and the second draw roughly halves the chance again.
    if (InstFps > 20 && Fx_Rnd(0, 1) > 1 - o->alpha && Fx_Rnd(0, 100) > 50)
        fx::FX_SubSpark(o->x, o->y, o->Red, o->Green, o->Blue);
    return true;
}

bool Age_SubSpark(Gfx_Obj* o) { // 3
    o->alpha += o->Fadeout * Dt_Ms();
    Animate(o, true);
    // SubSpark objects move by Move_Step. They end only when alpha turns negative, since Animate
    // loops their strip.
    return o->alpha >= 0;
}

bool Age_MenuSparkle(Gfx_Obj* o) { // 4
    // The fade-in cap is redrawn between 0.85 and 1 on every frame. Example: a scale of 0.1 to 0.2
    // growing at 0.5 to 3 per second passes 0.5 within 0.1 to 0.8 s.
    if (o->state == 1) {
        if (o->alpha < Fx_Rnd(0.85f, 1)) o->alpha += o->Fadein * Dt_Ms();
        Scale_Add(o, o->Scale_speed * Dt_S());
        if (o->Scale_x > 0.5f) o->state = 2;
    } else {
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0) return false;
        // The growth is truncated to a whole number. At Scale_speed 3 and FrameDt 0.016 it is
        // int(0.048) = 0, so at usual frame rates the object ends by fading.
        Scale_Add(o, static_cast<float>(static_cast<int>(o->Scale_speed * Dt_S())));
        if (o->Scale_x > 0.6f) return false;
    }
    Spin(o);
    return true;
}

bool Age_Until_Negative(Gfx_Obj* o) { // 5, 15, 16, 18, 19, 20, 21
    // Every kind using this test fades in its mover: Damped for kind 5 and Glide for the rest.
    return o->alpha >= 0;
}

bool Age_Spinning(Gfx_Obj* o) { // 6
    Spin(o);
    return o->alpha >= 0;
}

bool Age_Until_Zero(Gfx_Obj* o) { // 7
    // Unlike Age_Until_Negative, an alpha of exactly 0 ends the object.
    return o->alpha > 0;
}

bool Age_Charge(Gfx_Obj* o) { // 8
    // The scale shrinks in every state. State 3 starts once Move_Home's step sum falls below 1,
    // that is near the hammer icon, and only then does the spark fade and spin. Example:
    // FX_HammerChargeA's 1.5 at 0.35 per second reaches 0.01 after about 4.3 s.
    if (o->state == 1) {
        Fade_In_To(o, 1);
        if (o->alpha >= 1) o->state = 2;
    }
    Scale_Add(o, -o->Scale_speed * Dt_S());
    if (o->state < 3 && std::fabs(o->step_x) + std::fabs(o->step_y) < 1) o->state = 3;
    if (o->state == 3) {
        o->alpha += o->Fadeout * Dt_Ms();
        Spin(o);
    }
    return o->Scale_x >= 0.01f && o->alpha > 0;
}

bool Age_Freeze(Gfx_Obj* o) { // 9
    // The Scale_speed is subtracted, so FX_Freeze's -30 grows the wave by 30 per second until it
    // passes 6.5. This can happen before alpha reaches 1.
    if (o->state == 1) {
        Fade_In_To(o, 1);
        Scale_Add(o, -o->Scale_speed * Dt_S());
        if (o->Scale_x > 6.5f) o->state = 2;
    } else {
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0) return false;
        // Spin also adds rotate_accel per second, so in state 2 the turn speeds up by twice
        // rotate_accel per second.
        o->rotate_speed += o->rotate_accel * Dt_S();
    }
    Spin(o);
    return true;
}

// Sparks land in a square of half-width 15 times the object's scale. Without own_colour each spark
// gets red 160-255, green 210-255 and blue 30.
void Smash_Sparks(const Gfx_Obj* o, int n, bool own_colour) {
    for (int i = 0; i < n; ++i) {
        float r = 15 * o->Scale_x;
        float sx = o->x + Fx_Rnd(-r, r), sy = o->y + Fx_Rnd(-r, r);
        if (own_colour)
            fx::FX_SubSpark(sx, sy, o->Red, o->Green, o->Blue);
        else
            fx::FX_SubSpark(sx, sy, Fx_Rand(160, 255), Fx_Rand(210, 255), 30);
    }
}

// Kinds 10 and 12: fade in while shrinking onto the target, remove it at the last frame,
// fade out.
bool Age_Remover(Gfx_Obj* o, float state2_below, bool star) {
    // Moving from state 2 to 3 on the same step as the removal makes the removal happen exactly
    // once. State 3 then only fades.
    if (o->state == 1) {
        Fade_In_To(o, 1);
        Animate(o, false);
        Scale_Add(o, -o->Scale_speed * Dt_S());
        if (o->Scale_x < state2_below) o->state = 2;
    } else if (o->state == 2) {
        if (star) {
            // Only the star's colour moves toward red 255, green 0, blue 0 while it waits for its
            // last frame.
            o->Red = Toward(o->Red, 255, 0.24f);
            o->Green = Toward(o->Green, 0, 0.10f);
            o->Blue = Toward(o->Blue, 0, 0.24f);
        }
        Animate(o, false);
        if (Last_Frame(o)) {
            o->state = 3;
            // Checking !star keeps the star's removal on Destroy, matching the Remove_Now(pc,
            // false) fallback in FX_StarBurst.
            Remove_Target(o, !star && o->data1 == 1);
        }
    } else {
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0.1f) return false;
    }
    Spin(o);
    return true;
}

bool Age_Smash(Gfx_Obj* o) { // 10
    // Spark count per frame follows the frame rate. Example: 60 fps gives 15 sparks a frame, in
    // every state, fading state included.
    if (InstFps > 50) Smash_Sparks(o, static_cast<int>(InstFps * 0.25f), false);
    return Age_Remover(o, 0.5f, false);
}

bool Age_Star(Gfx_Obj* o) { // 12
    // At 60 fps this gives 12 sparks a frame in state 1 and 6 in state 2. None are made once the
    // star fades.
    if (InstFps > 50 && o->state < 3)
        Smash_Sparks(o, static_cast<int>(InstFps * (o->state == 1 ? 0.2f : 0.1f)), true);
    return Age_Remover(o, 0.9f, true);
}

bool Age_Swirl(Gfx_Obj* o) { // 11, 17
    // State 1's threshold is redrawn between 0.3 and 0.5 every frame. In state 2 a negative
    // Scale_speed grows the object instead, as with FX_AreaBomb's -2, so that one ends when alpha
    // drops to 0.1.
    Animate(o, false);
    if (o->state == 1) {
        o->alpha += o->Fadein * Dt_Ms();
        if (o->alpha >= Fx_Rnd(0.3f, 0.5f)) o->state = 2;
    } else {
        Scale_Add(o, -o->Scale_speed * Dt_S());
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0.1f || o->Scale_x < 0.05f) return false;
    }
    // Kind 11 does not spin: Move_Spiral uses rotate_angle as its orbit angle, and Spin would
    // shift that orbit.
    if (o->name == 17) Spin(o);
    return true;
}

bool Age_ScoreSparkle(Gfx_Obj* o) { // 13
    Animate(o, false);
    Scale_Add(o, -o->Scale_speed * Dt_S());
    // Passing scale 1 switches to fading even if the fade-in has not reached 1.
    if (o->Scale_x > 1) o->state = 2;
    if (o->state == 1) {
        Fade_In_To(o, 1);
    } else {
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0.1f) return false;
    }
    int red = o->Red;
    o->Red = Toward(o->Red, 0, 0.05f);
    o->Green = Toward(o->Green, 0, 0.04f);
    // Blue heads for 200 minus the red before this step. Example: red 255 aims blue at -55,
    // clamped to 0. As red falls, the target climbs toward 200.
    o->Blue = Toward(o->Blue, 200 - red, 0.05f);
    Spin(o);
    return true;
}

bool Age_GaugeSparkle(Gfx_Obj* o) { // 14
    // With FX_GaugeSparkle's values, alpha climbs from 0.1 to 1 in 150 ms, then drops to 0.1 in
    // 300 ms while the colour drifts toward (100, 200, 255).
    Animate(o, true);
    if (o->state == 1) {
        Fade_In_To(o, 1);
        if (o->alpha >= 1) o->state = 2;
    } else {
        o->alpha += o->Fadeout * Dt_Ms();
        if (o->alpha <= 0.1f) return false;
    }
    o->Red = Toward(o->Red, 100, 0.05f);
    o->Green = Toward(o->Green, 200, 0.05f);
    o->Blue = Toward(o->Blue, 255, 0.05f);
    return true;
}

using Age_Fn = bool (*)(Gfx_Obj*);
// The ager is chosen by kind. Its false result passes straight out of FX_Age, which ends the
// object.
const Age_Fn kAge[FX_KIND_COUNT] = {
    Age_Explosion,      Age_Halo,           Age_Spark,      Age_SubSpark,       Age_MenuSparkle,
    Age_Until_Negative, Age_Spinning,       Age_Until_Zero, Age_Charge,         Age_Freeze,
    Age_Smash,          Age_Swirl,          Age_Star,       Age_ScoreSparkle,   Age_GaugeSparkle,
    Age_Until_Negative, Age_Until_Negative, Age_Swirl,      Age_Until_Negative, Age_Until_Negative,
    Age_Until_Negative, Age_Until_Negative,
};

// ---- Drawing --------------------------------------------------------------------------

enum { COL_OWN, COL_WHITE, COL_HALF, COL_TEXT };

// Per kind: the blend mode, and which rule Set_Draw_Colour uses to pick the drawing colour.
struct Kind_Look {
    int blend;
    int colour;
};
const Kind_Look kLook[FX_KIND_COUNT] = {
    {BLEND_LIGHT, COL_OWN},   {BLEND_LIGHT, COL_OWN},   {BLEND_ALPHA, COL_HALF},  {BLEND_LIGHT, COL_OWN},
    {BLEND_LIGHT, COL_WHITE}, {BLEND_ALPHA, COL_WHITE}, {BLEND_LIGHT, COL_WHITE}, {BLEND_ALPHA, COL_WHITE},
    {BLEND_ALPHA, COL_OWN},   {BLEND_ALPHA, COL_WHITE}, {BLEND_LIGHT, COL_WHITE}, {BLEND_LIGHT, COL_OWN},
    {BLEND_LIGHT, COL_OWN},   {BLEND_LIGHT, COL_OWN},   {BLEND_LIGHT, COL_OWN},   {BLEND_LIGHT, COL_WHITE},
    {BLEND_ALPHA, COL_TEXT},  {BLEND_LIGHT, COL_OWN},   {BLEND_LIGHT, COL_WHITE}, {BLEND_ALPHA, COL_WHITE},
    {BLEND_LIGHT, COL_WHITE}, {BLEND_ALPHA, COL_WHITE},
};

// The colour is refreshed after each surviving age step, so the drawing shows that frame's Toward
// changes. COL_HALF goes halfway to white: red 0 is drawn as 127.
void Set_Draw_Colour(Gfx_Obj* o) {
    switch (kLook[o->name].colour) {
    case COL_OWN:
        o->draw_r = o->Red, o->draw_g = o->Green, o->draw_b = o->Blue;
        break;
    case COL_HALF:
        o->draw_r = (o->Red + 255) / 2, o->draw_g = (o->Green + 255) / 2, o->draw_b = (o->Blue + 255) / 2;
        break;
    case COL_TEXT:
        o->draw_r = 250, o->draw_g = 251, o->draw_b = 254;
        break;
    default:
        o->draw_r = o->draw_g = o->draw_b = 255;
    }
    o->draw_blend = kLook[o->name].blend;
}

// The caller's font is saved and put back afterwards so later text keeps it. A positive data1 is
// drawn one text line below the string.
void Draw_Text(const Gfx_Obj* o) {
    int font = Font_Current();
    Font_Select(o->font);
    Text_DrawCentred(o->str, o->x, o->y);
    if (o->data1 > 0) Text_DrawCentred(std::to_string(o->data1), o->x, o->y + Gfx_TextHeight());
    Font_Select(font);
}
} // namespace

void FX_Move(Gfx_Obj* o) {
    // Only Move_Glide returns false, and only for kinds 16 and 19.
    if (!kMove[o->name](o)) FX_Remove(o);
}

bool FX_Age(Gfx_Obj* o) {
    // An object that ends skips the colour refresh.
    if (!kAge[o->name](o)) return false;
    Set_Draw_Colour(o);
    return true;
}

void FX_Draw(const Gfx_Obj* o) {
    Gfx_SetBlend(o->draw_blend);
    Gfx_SetColor(o->draw_r, o->draw_g, o->draw_b);
    // Alpha is clamped here because ageing can leave it above 1 (1.5 for the muzzle flash, 2 for
    // fragments). Those stay fully opaque until alpha falls below 1.
    Gfx_SetAlpha(std::clamp(o->alpha, 0.0f, 1.0f));
    // Kind 16 is drawn as text with no scale or rotation, and needs no image.
    if (o->name == 16) {
        Gfx_SetScale(1, 1);
        Gfx_SetRotation(0);
        Draw_Text(o);
        return;
    }
    if (!o->image) return;
    int frames = static_cast<int>(o->image->frames.size());
    Gfx_SetScale(o->Scale_x, o->Scale_y);
    Gfx_SetRotation(o->rotate_angle);
    // img_id is clamped to the strip. A capped strip resting on img_count shows its last frame,
    // and a strip with no frames asks for frame 0.
    Gfx_DrawImage(o->image, o->x, o->y, std::clamp(static_cast<int>(o->img_id), 0, std::max(0, frames - 1)));
}
