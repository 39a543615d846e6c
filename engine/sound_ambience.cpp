// Ambience: a primary and an optional secondary loop per pack, cross-faded against the pair
// that played before; the menu music doubles as a secondary repeated with pauses.
#include <algorithm>
#include "engine/sound_module.h"
#include "shell/app_state.h"
#include "shell/players.h"
#include "shell/random.h"

namespace {
// Primary and secondary ambience slot of packs 0..4 (Neutral, Water, Ice, Fire, Precious).
const int kPackAmbience[5][2] = {{6, 6}, {2, 3}, {0, 1}, {4, 5}, {7, 8}};
// The Precious pack's secondary slot; unlike the other loops it is replayed after a pause rather
// than restarted at once.
constexpr int kMusicAsAmbience = 8;

// The four ambience channels form two pairs, 0/1 and 2/3, and only amb_cur0 decides which pair is
// current. The current pair becomes the old one, so it keeps sounding on its channels while the
// new pair starts on the others.
void Swap_Pairs(Sound_Module& m) {
    if (m.amb_cur0 >= 2) {
        m.amb_cur0 = 0, m.amb_cur1 = 1, m.amb_old0 = 2, m.amb_old1 = 3;
    } else {
        m.amb_cur0 = 2, m.amb_cur1 = 3, m.amb_old0 = 0, m.amb_old1 = 1;
    }
}

void Play_Primary(Sound_Module& m) {
    if (Player_AmbientVolume() == 0) return;
    m.out->Play(Ambience_Channel(m.amb_cur0), m.ambience[m.amb_primary], false);
}

void Play_Secondary(Sound_Module& m) {
    if (Player_AmbientVolume() == 0) return;
    // Each call made while the music channel is silent counts the timer down by FrameTime. Once it
    // drops below zero, the track plays again and the pause is re-armed to Fx_Rand(1, 3000) plus
    // 3000 ms.
    if (m.amb_secondary == kMusicAsAmbience) {
        m.amb_repeat_timer -= static_cast<int>(FrameTime);
        if (m.amb_repeat_timer >= 0) return;
        m.amb_repeat_timer = Fx_Rand(1, 3000) + 3000;
    }
    m.out->Play(Ambience_Channel(m.amb_cur1), m.ambience[m.amb_secondary], false);
}

void Old_Pair_Fades(Sound_Module& m) {
    // The old pair fades from the current ambient volume; state 3 is what Ambience_Update checks
    // before lowering it.
    m.amb_old_state = 3;
    m.amb_old_volume = Player_AmbientVolume();
    Swap_Pairs(m);
}
} // namespace

void Ambience_StartLevel(int pack_id) {
    Sound_Module& m = Sound_M();
    if (!m.out) return;
    // A new pack restarts ambience. The same pack, while amb_state is non-zero, returns below and
    // leaves the running loops as they are.
    if (pack_id != m.amb_last_pack) {
        m.amb_state = 0;
        m.amb_last_pack = pack_id;
        Old_Pair_Fades(m);
    }
    if (m.amb_state != 0) return;
    // Ids outside 0..4 fall back to the Neutral pack.
    int pack = pack_id >= 0 && pack_id < 5 ? pack_id : 0;
    m.amb_primary = kPackAmbience[pack][0];
    m.amb_secondary = kPackAmbience[pack][1];
    Play_Primary(m);
    // The new loops start near silence and are raised by the fade-in in Ambience_Update.
    m.out->Set_Volume(Ambience_Channel(m.amb_cur0), 0.001f);
    if (m.amb_secondary != kAmbienceNone) {
        Play_Secondary(m);
        m.out->Set_Volume(Ambience_Channel(m.amb_cur1), 0.001f);
    }
    m.amb_state = 1;
}

void Ambience_StartMenu() {
    Sound_Module& m = Sound_M();
    if (!m.out) return;
    m.amb_state = 0;
    Old_Pair_Fades(m);
    m.amb_primary = m.amb_secondary = kAmbienceNone;
    Play_Primary(m);
    m.out->Set_Volume(Ambience_Channel(m.amb_cur0), 0.001f);
    m.amb_state = 1;
}

void Ambience_Update() {
    Sound_Module& m = Sound_M();
    if (!m.out || m.amb_state == 0) return;
    const float v = Player_AmbientVolume();
    float level = v, old_level = 0;
    if (m.amb_state == 1) {
        // The fade-in gains 0.00005 per millisecond, so it reaches full volume after 20 s. The old
        // pair's fade below loses 0.0001 per millisecond, so it takes 10 s to fall from 1.
        m.amb_fade_in += FrameTime * 0.00005f;
        if (m.amb_fade_in > 1) {
            m.amb_fade_in = 1;
            m.amb_state = 2;
        }
        level = m.amb_fade_in * v;
    }
    if (m.amb_old_state == 3) {
        m.amb_old_volume -= FrameTime * 0.0001f;
        // Written as a negated test so a NaN also ends the fade.
        if (!(m.amb_old_volume >= 0)) {
            m.amb_old_volume = 0;
            m.amb_old_state = 0;
        }
        old_level = m.amb_old_volume * v;
    }
    const int cur0 = Ambience_Channel(m.amb_cur0), cur1 = Ambience_Channel(m.amb_cur1);
    const int old0 = Ambience_Channel(m.amb_old0), old1 = Ambience_Channel(m.amb_old1);
    if (!m.out->Is_Playing(cur0)) Play_Primary(m);
    // Playing channels never drop below 0.001; only the zeroing below sets exactly 0.
    level = std::max(level, 0.001f);
    old_level = std::max(old_level, 0.001f);
    if (m.amb_secondary != kAmbienceNone) {
        if (!m.out->Is_Playing(cur1)) Play_Secondary(m);
        m.out->Set_Volume(cur1, level);
    }
    // WeatherSoundFactor scales only the primary loops, current and old; secondaries get the plain
    // level.
    m.out->Set_Volume(cur0, level * WeatherSoundFactor);
    if (m.out->Is_Playing(old0)) m.out->Set_Volume(old0, old_level * WeatherSoundFactor);
    if (m.out->Is_Playing(old1)) m.out->Set_Volume(old1, old_level);
    // Once the old fade has finished, both old channels are forced to 0, below the 0.001 floor.
    if (m.amb_old_volume == 0) {
        m.out->Set_Volume(old0, 0);
        m.out->Set_Volume(old1, 0);
    }
}
