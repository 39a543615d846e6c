// The weather controllers of the packs and their emitters. A controller runs spells (fog and
// fire) or showers (rain) one after another, each with its own strength and sound factor; an
// emitter sends a batch of particles per layer whenever its countdown runs out, and only while
// the frame rate keeps up.
#include <algorithm>
#include <string>
#include "engine/sound.h"
#include "fx/weather.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/random.h"

namespace {
// Kept as floats so the row limits below, such as H + 100 * s, are compared in float without
// casts.
constexpr float W = ScreenWidth, H = ScreenHeight;
constexpr int kRowMax = 4000; // particles of one row at most, whatever the settings say

// Per-layer look of a batch: speed goes to the particle creators, scale multiplies the random base
// size, and alpha is alpha_base plus a random share up to alpha_rnd.
struct Layer_Look {
    float speed, scale, alpha_base, alpha_rnd;
};

// Highest layer of a batch, clamped to the layers that exist.
int Top_Layer(int intensity) {
    // A negative intensity still gives layer 0, so every due batch emits at least one row.
    return std::clamp(intensity, 0, WEATHER_LAYERS - 2);
}

// The random widening of a gap: Fx_Rand(1, int(n)), at least 1 for a positive n.
int Gap(float n) {
    return Fx_Rand(1, std::max(1, static_cast<int>(n)));
}

// Rows advance by at least one pixel, so a row always ends.
int Advance(float from, float by) {
    // Example: from 10 by 0.4 gives int(10.4) = 10, so max(11, 10) makes it 11 and the loop still
    // moves.
    return std::max(static_cast<int>(from) + 1, static_cast<int>(from + by));
}

// Intensity is clamped to 0..3 before indexing. For example, 2 gives spacing 3 and sound 0.7. A
// larger spacing widens the random gaps that every emitter row adds.
void Spell_Values(int intensity) {
    static const float kSpacing[] = {1, 2, 3, 4}, kSound[] = {0.3f, 0.5f, 0.7f, 1.0f};
    int i = std::clamp(intensity, 0, 3);
    Weather.ParticleSpacing = kSpacing[i];
    WeatherSoundFactor = kSound[i];
}

// Countdown of the drift emitters; true when a batch is due (clears the burst otherwise).
bool Batch_Due(bool clears_burst) {
    // The countdown is reduced by FrameTime on each call. It stays at or below zero until the
    // caller reloads it, so a batch is due on every call until then.
    Weather_State& w = Weather;
    w.EmitCountdown -= FrameTime;
    if (w.EmitCountdown <= 0) return true;
    if (clears_burst) w.LevelStartBurst = 0;
    return false;
}

void Fog_Emit() {
    Weather_State& w = Weather;
    // The short-circuit means the countdown does not run while the frame rate is below 45, so slow
    // frames delay batches rather than pile them up.
    if (InstFps < 45 || !Batch_Due(true)) return;
    // Reloaded in FrameTime units: intensities up to 3 wait 8000 plus a random 1..4000, and higher
    // ones wait a fixed 6400.
    w.EmitCountdown = w.FogIntensity <= 3 ? 8000.0f + Fx_Rand(1, 4000) : 6400.0f;
    // Fog moves every layer at the controller's one direction, with no per-layer spread.
    for (int& a : w.LayerAngle)
        a = w.DriftDirection;
    static const Layer_Look kLook[] = {
        {30, 0.9f, 0.3f, 0.1f}, {60, 1.1f, 0.2f, 0.1f}, {100, 1.2f, 0.1f, 0.1f}, {150, 1.3f, 0, 0.1f}};
    // Each layer gets one column of particles down the left side, stepping in y from just above
    // the screen to below it.
    for (int k = 0; k <= Top_Layer(w.FogIntensity); ++k) {
        float s = Fx_Rnd(1.5f, 2.5f);
        const Layer_Look& l = kLook[std::min(k, 3)];
        // For layers past 3, the layer-3 look is reused without its scale factor.
        if (k <= 3) s *= l.scale;
        float alpha = l.alpha_base + Fx_Rnd(0, l.alpha_rnd);
        int y = Fx_Rand(static_cast<int>(-100 * s), static_cast<int>(100 * s));
        for (int n = 0; y < H + 100 * s && n < kRowMax; ++n) {
            // During the level-start burst, x is spread across the whole screen, so fog is present
            // at once. Otherwise it starts off the left edge.
            int x = w.LevelStartBurst > 0 ? Fx_Rand(static_cast<int>(-50 * s), static_cast<int>(W + 50 * s))
                                          : static_cast<int>(-256 * s + Fx_Rand(-1000, 1));
            Particle_CreateDrift(x, y, alpha, s, w.LayerAngle[k], l.speed, k,
                                 static_cast<int>(W) - 300 + Fx_Rand(-200, 1), Fx_Rnd(1, 2) * s, PART_FOG);
            // Example: s = 2, k = 0 and spacing 1 step by 260 plus Gap(2).
            y = Advance(y, 130 * s + Gap((k + 1) * w.ParticleSpacing * s));
        }
    }
    // The burst ends after the first batch, so later batches start off-screen.
    w.LevelStartBurst = 0;
}

// Sparks are a tenth as fast and three quarters as large as the fog of the same layer. They start
// below the bottom edge, and with the fire direction of 250..290 degrees the sine is negative, so
// they rise.
void Fire_Sparks_Row(int k, float s, float speed, float alpha) {
    Weather_State& w = Weather;
    speed *= 0.1f;
    s *= 0.75f;
    int x = Fx_Rand(static_cast<int>(-16 * s), 0);
    for (int n = 0; x < W + 16 * s && n < kRowMax; ++n) {
        int y = Fx_Rand(static_cast<int>(H + 16 * s), static_cast<int>(H + 50 * s));
        float spin = Fx_Rnd(50, 100) * s;
        // Two kinds come from one coin flip. The dark one has half alpha and starts fading above
        // 0.7 H. The bright one keeps full alpha until above 0.5 H, because Drift_Update fades
        // when y < FadeOutLevel.
        if (Fx_Rand(1, 100) > 50)
            Particle_CreateDrift(x, y, alpha * 0.5f, s, w.LayerAngle[k], speed, k,
                                 static_cast<int>(H * 0.7f + Fx_Rand(1, 100)), spin, PART_DARK_SPARK);
        else
            Particle_CreateDrift(x, y, alpha, s, w.LayerAngle[k], speed, k,
                                 static_cast<int>(H * 0.5f + Fx_Rand(1, 100)), spin, PART_DARK_SPARK_BRIGHT);
        x = Advance(x, 30 * s + Gap((k + 1) * w.ParticleSpacing * s));
    }
}

void Fire_Fog_Row(int k, float s, float speed, float alpha) {
    Weather_State& w = Weather;
    int x = Fx_Rand(static_cast<int>(-50 * s), 0);
    for (int n = 0; x < W + 50 * s && n < kRowMax; ++n) {
        // In the burst, particles fill the whole height. Otherwise they start 256 s to 500 s below
        // the screen.
        int y = w.LevelStartBurst > 0 ? Fx_Rand(0, static_cast<int>(H))
                                      : Fx_Rand(static_cast<int>(H + 256 * s), static_cast<int>(H + 500 * s));
        float spin = Fx_Rnd(5, 20) * s;
        Particle_CreateDrift(x, y, alpha, s, w.LayerAngle[k], speed, k,
                             static_cast<int>(H * 0.5f + Fx_Rand(1, 300)), spin, PART_FIRE_FOG);
        x = Advance(x, 50 * s + Gap((k + 1) * w.ParticleSpacing * s));
    }
}

void Fire_Emit() {
    Weather_State& w = Weather;
    if (InstFps < 45 || !Batch_Due(true)) return;
    // Fire reloads in half the fog's time: 4000 plus 1..2000, or 3200 above intensity 3.
    w.EmitCountdown = w.FogIntensity <= 3 ? 4000.0f + Fx_Rand(1, 2000) : 3200.0f;
    for (int& a : w.LayerAngle)
        a = static_cast<int>(w.DriftDirection + Fx_Rnd(-5, 5));
    static const Layer_Look kLook[] = {
        {30, 0.9f, 0.2f, 0.2f}, {60, 1.1f, 0.2f, 0.2f}, {100, 1.5f, 0.1f, 0.1f}, {150, 2, 0.1f, 0.2f}};
    for (int k = 0; k <= Top_Layer(w.FogIntensity); ++k) {
        float s = Fx_Rnd(1, 1.5f);
        const Layer_Look& l = kLook[std::min(k, 3)];
        if (k <= 3) s *= l.scale;
        float alpha = l.alpha_base + Fx_Rnd(0, l.alpha_rnd);
        // Each layer's row is either sparks (a roll above 70 of 1..100) or fire fog.
        if (Fx_Rand(1, 100) > 70)
            Fire_Sparks_Row(k, s, l.speed, alpha);
        else
            Fire_Fog_Row(k, s, l.speed, alpha);
    }
    w.LevelStartBurst = 0;
}

// Unlike the other drift emitters this one leaves the level-start burst set.
void Spark_Emit() {
    Weather_State& w = Weather;
    if (InstFps < 45 || !Batch_Due(false)) return;
    w.EmitCountdown = 4000.0f + Fx_Rand(1, 2000);
    for (int& a : w.LayerAngle)
        a = static_cast<int>(w.DriftDirection + Fx_Rnd(-15, 15));
    static const Layer_Look kLook[] = {
        {20, 0.5f, 0.2f, 0.1f}, {40, 0.75f, 0.2f, 0.1f}, {60, 1, 0.2f, 0.1f}, {100, 1.5f, 0.1f, 0.2f}};
    for (int k = 0; k <= Top_Layer(w.FogIntensity); ++k) {
        float s = Fx_Rnd(0.5f, 1);
        const Layer_Look& l = kLook[std::min(k, 3)];
        if (k <= 3) s *= l.scale;
        float alpha = l.alpha_base + Fx_Rnd(0, l.alpha_rnd);
        int x = Fx_Rand(static_cast<int>(-16 * s), 0);
        for (int n = 0; x < W + 16 * s && n < kRowMax; ++n) {
            int y = Fx_Rand(static_cast<int>(H + 16 * s), static_cast<int>(H + 200 * s));
            float spin = Fx_Rnd(50, 100) * s;
            // Rolls above 95 fade from 0.3 H rather than 0.7 H, so those few climb higher at full
            // alpha.
            bool high = Fx_Rand(1, 100) > 95;
            int fade = static_cast<int>(H * (high ? 0.3f : 0.7f) + Fx_Rand(1, 100));
            Particle_CreateDrift(x, y, alpha, s, w.LayerAngle[k], l.speed, k, fade, spin, PART_FIRE_SPARK);
            x = Advance(x, 80 * s + Gap((k + 1) * w.ParticleSpacing * s));
        }
    }
}

void Snow_Emit() {
    Weather_State& w = Weather;
    if (InstFps < 30) return;
    // SnowCountdown is an int, so the fraction of FrameTime is dropped on each frame.
    w.SnowCountdown -= static_cast<int>(FrameTime);
    if (w.SnowCountdown > 0) return;
    w.SnowCountdown = 1000 + Fx_Rand(1, 500);
    // LayerRefresh counts batches: after 11..20 batches, every layer gets a new angle of 60..120.
    if (--w.LayerRefresh < 0) {
        w.LayerRefresh = 10 + Fx_Rand(1, 10);
        for (int& a : w.LayerAngle)
            a = Fx_Rand(60, 120);
    }
    static const float kSpeed[] = {9, 10, 12, 15, 20, 24}, kScale[] = {0.4f, 0.5f, 0.6f, 0.8f, 0.9f, 1};
    // SnowIntensity is set from the remaining snow timer by the controller and truncated here, so
    // 2.5 gives layers 0..2.
    int top = std::clamp(static_cast<int>(w.SnowIntensity), 0, 5);
    for (int k = 0; k <= top; ++k) {
        float s = Fx_Rnd(0.5f, 1) * kScale[k];
        int x = Fx_Rand(-200, 1);
        for (int n = 0; x < W + 200 && n < kRowMax; ++n) {
            int angle = w.LayerAngle[k] + Fx_Rand(-2, 2);
            // Flakes placed more than 100 px beyond either side start in the top quarter. The
            // others start up to 200 px above the screen.
            int y = x < -100 || x > W + 100 ? Fx_Rand(1, static_cast<int>(H * 0.25f)) : Fx_Rand(-200, 1);
            Particle_CreateFall(x, y, 1, s, angle, kSpeed[k], k, static_cast<int>(H) - Fx_Rand(1, 200),
                                PART_SNOW);
            // The step grows with the layer. For k = 0 it is 20 plus 1..30; for k = 5 it is 120
            // plus 1..180.
            x = Advance(x, Fx_Rand(1, (k + 1) * 30) + (k + 1) * 20.0f);
        }
    }
}

void Rain_Emit() {
    Weather_State& w = Weather;
    if (InstFps < 30) return;
    w.RainCountdown -= FrameTime;
    if (w.RainCountdown > 0) return;
    w.RainCountdown = w.RainIntensity <= 3 ? 400.0f + Fx_Rand(1, 200) : 320.0f;
    // The same LayerRefresh field as snow's. A new RainAngle from the controller reaches the
    // layers only at the next refresh, after 51..70 batches.
    if (--w.LayerRefresh < 0) {
        w.LayerRefresh = 50 + Fx_Rand(1, 20);
        for (int& a : w.LayerAngle)
            a = w.RainAngle;
    }
    static const Layer_Look kLook[] = {{500, 0.9f, 0.3f, 0.2f},  {600, 1.1f, 0.4f, 0.2f},
                                       {700, 1.1f, 0.4f, 0.3f},  {1000, 1.2f, 0.5f, 0.2f},
                                       {1500, 1.2f, 0.6f, 0.2f}, {2000, 1.2f, 0.7f, 0.2f}};
    int top = std::clamp(w.RainIntensity, 0, 5);
    for (int k = 0; k <= top; ++k) {
        const Layer_Look& l = kLook[k];
        float s = Fx_Rnd(1, 1.3f) * l.scale, alpha = l.alpha_base + Fx_Rnd(0, l.alpha_rnd);
        // Example: k = 1 and spacing 3 give 2 * 20 * 3 = 120, so each step is Gap(120) + 120, that
        // is 121..240. From k = 3 upward the multiplier stays at 4.
        float gap = std::min(k + 1, 4) * 20 * std::max(w.RainSpacing, 0.05f);
        // Rows start between -300 and -49.
        int x = Fx_Rand(-250, 1) - 50;
        for (int n = 0; x < W + 250 && n < kRowMax; ++n) {
            int y = x < -100 || x > W + 100
                        ? Fx_Rand(1, static_cast<int>(H * 0.25f))
                        : static_cast<int>(-300 * s + Fx_Rand(static_cast<int>(-300 * s), 1));
            Particle_CreateFall(x, y, alpha, s, w.LayerAngle[k], l.speed, k,
                                static_cast<int>(H) - Fx_Rand(1, 300), PART_RAIN);
            x = Advance(x, Gap(gap) + gap);
        }
    }
}
} // namespace

// While the spell timer runs, each call emits and then counts the timer down. When it runs out,
// one call picks the next spell and emits nothing.
void Weather_FogController() {
    Weather_State& w = Weather;
    if (w.SpellTimer > 0) {
        // Set on every frame while the burst flag is up. Fog_Emit clears the flag after its first
        // batch. ParticleSpacing is not reset on this path.
        if (w.LevelStartBurst > 0) {
            w.DriftDirection = 0;
            w.FogIntensity = 3;
        }
        Fog_Emit();
        w.SpellTimer -= static_cast<int>(FrameTime);
        return;
    }
    // A new strength 0..3 sets both spacing and sound. The timer is then 15001..30000.
    w.FogIntensity = Fx_Rand(0, 3);
    Spell_Values(w.FogIntensity);
    w.DriftDirection = 0;
    w.SpellTimer = 15000 + Fx_Rand(1, 15000);
}

void Weather_FireController(bool sparks) {
    Weather_State& w = Weather;
    if (w.SpellTimer > 0) {
        if (w.LevelStartBurst > 0) {
            // Spark_Emit never clears LevelStartBurst, so in spark mode this reroll of direction
            // and the pinned intensity 3 repeat on every frame.
            w.DriftDirection = static_cast<int>(Fx_Rnd(250, 290));
            w.FogIntensity = 3;
        }
        if (sparks)
            Spark_Emit();
        else
            Fire_Emit();
        w.SpellTimer -= static_cast<int>(FrameTime);
        return;
    }
    w.FogIntensity = Fx_Rand(0, 3);
    Spell_Values(w.FogIntensity);
    w.DriftDirection = static_cast<int>(Fx_Rnd(250, 290));
    w.SpellTimer = 15000 + Fx_Rand(1, 15000);
}

void Weather_SnowController() {
    Weather_State& w = Weather;
    if (w.SnowTimer > 0) {
        Snow_Emit();
        w.SnowTimer -= static_cast<int>(FrameTime);
        // The intensity follows the remaining time, capped at 5. For example, 10000 left gives
        // 2.5, and anything from 20000 up gives 5.
        w.SnowIntensity = std::min(w.SnowTimer / 20000.0f * 5, 5.0f);
        return;
    }
    w.SnowTimer = 20000 + Fx_Rand(1, 20000);
    // Snow has no strength-dependent sound: its ambience plays at full volume, whatever the
    // weather of the level before left.
    WeatherSoundFactor = 1.0f;
}

void Weather_RainController() {
    Weather_State& w = Weather;
    if (w.RainTimer > 0) {
        Rain_Emit();
        w.RainTimer -= static_cast<int>(FrameTime);
        return;
    }
    // Mostly 0..2. Rolls above 90 pick a heavy 3..5, which indexes the six-entry tables below.
    int intensity = Fx_Rand(0, 2);
    if (Fx_Rand(1, 100) > 90) intensity = Fx_Rand(3, 5);
    w.RainIntensity = intensity;
    static const float kSpacing[] = {2, 3, 4, 5, 6, 6}, kSound[] = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f, 1.0f};
    w.RainSpacing = kSpacing[intensity];
    WeatherSoundFactor = kSound[intensity];
    // Near 90 degrees, which is straight down because the sine is positive and y grows downward.
    w.RainAngle = static_cast<int>(Fx_Rnd(85, 95));
    Log_Line("New angle : " + std::to_string(w.RainAngle) +
             " - rain intensity :" + std::to_string(w.RainIntensity));
    w.RainTimer = 10000 + Fx_Rand(1, 10000);
}

void Weather_NextFogIntensity() {
    Weather_State& w = Weather;
    // Cycles 0 to 5 and wraps. Any value out of range restarts at 0.
    w.FogIntensity = w.FogIntensity >= 5 || w.FogIntensity < 0 ? 0 : w.FogIntensity + 1;
    Log_Line("Fog intensity = " + std::to_string(w.FogIntensity));
    // Six entries, unlike Spell_Values' four. Top_Layer still caps how many layers the emitters
    // use.
    static const float kSpacing[] = {3, 3, 2, 1, 1, 0.5f}, kSound[] = {0.3f, 0.5f, 0.7f, 0.8f, 0.9f, 1.0f};
    w.ParticleSpacing = kSpacing[w.FogIntensity];
    WeatherSoundFactor = kSound[w.FogIntensity];
}
