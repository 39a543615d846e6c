// Effects: the 64-channel pool with its overflow rule, the rising match chimes and the
// success sounds.
#include "engine/sound_module.h"
#include "shell/app_state.h"
#include "shell/players.h"
#include "shell/random.h"

// Channels are freed lazily: a used channel that has stopped is released as the scan reaches it,
// and the first free one takes the effect. The effect is started with the last Play argument true
// and unpaused only after rate, pan and volume are set.
void Sfx_Play(int sound, float volume, float rate, float x, float /*y*/) {
    Sound_Module& m = Sound_M();
    if (!m.out || Player_FxVolume() == 0) return;
    if (sound < 0 || sound >= kSfxSlots || m.effects[sound] == 0) return;
    for (int i = 0; i < kAudioEffectChannels; ++i) {
        if (m.pool_used[i] && !m.out->Is_Playing(i)) {
            m.out->Stop(i);
            m.pool_used[i] = false;
        }
        if (!m.pool_used[i]) {
            m.out->Play(i, m.effects[sound], true);
            m.out->Set_Rate(i, rate);
            // Maps x from 0..ScreenWidth to -1..1: x = 200 on an 800-pixel screen pans to -0.5.
            m.out->Set_Pan(i, x * 2.0f / ScreenWidth - 1.0f);
            m.out->Set_Volume(i, volume);
            m.out->Pause(i, false);
            m.pool_used[i] = true;
            return;
        }
    }
    // Every channel is busy: a burst of effects this large is cut short altogether.
    for (int i = 0; i < kAudioEffectChannels; ++i) {
        m.out->Stop(i);
        m.pool_used[i] = false;
    }
}

void Sfx_PlayAt(int sound, float x) {
    Sfx_Play(sound, Player_FxVolume(), 1.0f, x, ScreenCenterY);
}

void Sfx_PlayMatch(float x, float y) {
    // The chime is drawn at random from the range Fx_Rnd(4, 8) gives, truncated to a slot index.
    int sound = static_cast<int>(Fx_Rnd(4, 8));
    Sfx_Play(sound, Player_FxVolume(), MatchRate, x, y);
    MatchRateTimer = 2000;
    // Each match moves the rate a quarter of the way to 1: 0.5, then 0.625, then 0.71875. The 2000
    // ms timer restarts.
    MatchRate = MatchRate + (1 - MatchRate) * 0.25f;
}

void Sfx_PlaySuccess(float x, float y) {
    int r = Fx_Rand(1, 100);
    // r from 1..32 picks the first success sound, 33..65 the second and 66..100 the third.
    int sound = r <= 32 ? kSfxSuccess1 : r <= 65 ? kSfxSuccess1 + 1 : kSfxSuccess1 + 2;
    Sfx_Play(sound, Player_FxVolume() * 0.5f, 1.0f, x, y);
}

void MatchRate_Update() {
    // The audio output's clock also advances here, by the frame's time in seconds.
    if (Audio_Out* out = Sound_Output()) out->Advance(FrameTime / 1000.0f);
    MatchRateTimer = static_cast<int>(MatchRateTimer - FrameTime);
    // Two seconds without a match chime drop the rate back to 0.5.
    if (MatchRateTimer <= 0) {
        MatchRateTimer = 2000;
        MatchRate = 0.5f;
    }
}
