// Weather start-up, level start, the per-frame step and the wind.
#include <cmath>
#include <memory>
#include "engine/gfx.h"
#include "engine/input.h"
#include "fx/weather.h"
#include "shell/app_state.h"
#include "shell/random.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Packs 1 to 4 pick rain, snow, fire and sparks. Any other value, including 0, runs fog.
void Run_Controller() {
    switch (Weather.pack) {
    case 1:
        Weather_RainController();
        break;
    case 2:
        Weather_SnowController();
        break;
    case 3:
        Weather_FireController(false);
        break;
    case 4:
        Weather_FireController(true);
        break;
    default:
        Weather_FogController();
    }
}

void New_Gust() {
    Weather_State& w = Weather;
    // The next gust comes after 4001..8000 in FrameTime units.
    w.GustTimer = 4000 + Fx_Rand(1, 4000);
    // The gust source is a point 100..300 px beyond the left or right edge, from mid-height to 500
    // px below the screen. Its angle from the screen centre becomes the target direction in
    // degrees.
    int x = Fx_Rand(1, 100) > 50 ? Fx_Rand(-300, -100) : Fx_Rand(ScreenWidth + 100, ScreenWidth + 300);
    int y = Fx_Rand(static_cast<int>(ScreenHeight * 0.5), ScreenHeight + 500);
    w.WindAngleTarget = static_cast<float>(std::atan2(y - ScreenHeight / 2, x - ScreenWidth / 2) * 180 / kPi);
    w.WindTarget = Fx_Rand(10, 30);
    // The rate is taken from the 10..30 target before the rare overrides below, so a 30..100 gust
    // ramps at the rate of the smaller pick.
    w.WindRate = std::fabs(static_cast<float>(w.WindTarget) - w.WindStrength);
    if (Fx_Rand(1, 100) > 90) w.WindTarget = Fx_Rand(30, 70);
    if (Fx_Rand(1, 100) > 97) w.WindTarget = Fx_Rand(70, 100);
    // Stronger gusts turn more slowly. For example, target 20 gives 400 / 20 = 20 plus 0..10
    // degrees per FrameDt, signed toward the target angle.
    float turn = static_cast<float>(400 / w.WindTarget);
    w.WindTurnRate = w.WindAngleTarget > w.WindAngle ? Fx_Rnd(0, 10) + turn : Fx_Rnd(-10, 0) - turn;
}
} // namespace

void Weather_Init() {
    // Every value back to its start, as in a fresh process (a second boot in one process,
    // tests, plays the same weather as the first).
    std::destroy_at(&Weather);
    std::construct_at(&Weather);
    Weather_State& w = Weather;
    // Entries run 0..360 inclusive, the range Angle_Index returns.
    for (int i = 0; i <= 360; ++i) {
        w.sin_t[i] = static_cast<float>(std::sin(i * kPi / 180));
        w.cos_t[i] = static_cast<float>(std::cos(i * kPi / 180));
    }
    // Rain uses this 70..110 angle until the rain controller's first reroll.
    w.RainAngle = static_cast<int>(Fx_Rnd(70, 110));
}

void Weather_LevelReset() {
    Weather_State& w = Weather;
    for (int i = 0; i < WEATHER_POOL_MAX; ++i)
        w.slots[i].state = 0;
    w.ActiveCount = 0;
    // Zero timers make every controller pick a fresh spell or shower on its next call.
    w.RainTimer = w.SnowTimer = w.SpellTimer = 0;
}

// The reset must come first; the burst flag set afterwards makes the first batch of the new pack
// fill the screen.
void Weather_LevelStart(int pack) {
    Weather_LevelReset();
    Weather.pack = pack;
    Weather.LevelStartBurst = 1;
}

void Wind_Update() {
    Weather_State& w = Weather;
    w.GustTimer -= static_cast<int>(FrameTime);
    if (w.GustTimer <= 0) New_Gust();
    // The turn stops once the angle crosses the target. A zero rate leaves the angle alone until
    // the next gust.
    if (w.WindTurnRate > 0) {
        w.WindAngle += w.WindTurnRate * FrameDt;
        if (w.WindAngle > w.WindAngleTarget) w.WindTurnRate = 0;
    } else if (w.WindTurnRate < 0) {
        w.WindAngle += w.WindTurnRate * FrameDt;
        if (w.WindAngle < w.WindAngleTarget) w.WindTurnRate = 0;
    }
    // Strength moves toward the target at WindRate per FrameDt from either side.
    if (static_cast<float>(w.WindTarget) > w.WindStrength)
        w.WindStrength += w.WindRate * FrameDt;
    else if (static_cast<float>(w.WindTarget) < w.WindStrength)
        w.WindStrength -= w.WindRate * FrameDt;
    w.WindX = static_cast<float>(w.WindStrength * std::cos(w.WindAngle * kPi / 180));
    w.WindY = static_cast<float>(w.WindStrength * std::sin(w.WindAngle * kPi / 180));
}

void Weather_Frame() {
    // The per-frame counters are cleared before the controller creates particles, so Take_Slot may
    // compact once this frame and the compaction log reports this frame's updates.
    Weather.updates_this_frame = 0;
    Weather.compacted_this_frame = false;
    Run_Controller();
    // Layer 0 is moved and drawn first, then layers 1..999 over it.
    Weather_DrawPass(0, 0);
    Weather_DrawPass(1, 999);
    // Wind is updated after the passes, so particles move with the wind of the frame before.
    Wind_Update();
    // The passes leave their last particle's scale, rotation and alpha set. These calls restore
    // neutral values for whatever draws next.
    Gfx_SetScale(1, 1);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetRotation(0);
    Gfx_SetAlpha(1);
    if (Key_Hit('Y')) {
        Weather_NextFogIntensity();
        Keys_Flush();
    }
}
