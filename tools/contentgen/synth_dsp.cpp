// Buffer helpers, noise, filters, envelopes, plucked strings, bells and the reverb.
#include <algorithm>
#include <cmath>
#include "tools/contentgen/synth.h"

// Any old samples are discarded. The float count is truncated to whole frames and then multiplied
// by channels, so 27 s of stereo at 22050 Hz gives 595350 frames, or 1190700 floats.
void Synth_Buf::Init(int sample_rate, int channel_count, float seconds) {
    rate = sample_rate;
    channels = channel_count;
    s.assign(static_cast<size_t>(seconds * rate) * channels, 0.0f);
}

// A mono buffer takes the value as it is, and the pan is ignored.
void Synth_Buf::AddPan(int i, float v, float pan) {
    if (channels == 1) {
        Add(i, 0, v);
        return;
    }
    // The pan maps to an angle from 0 to pi/2. At the centre both cos and sin are 0.7071, and
    // times 1.4142 that gives 1, so a centred value reaches each channel unchanged. Full left
    // gives 1.4142 on the left and 0 on the right.
    float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kSynthPi;
    Add(i, 0, v * std::cos(a) * 1.4142f);
    Add(i, 1, v * std::sin(a) * 1.4142f);
}

void Synth_Buf::Normalise(float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // An empty or silent buffer is left alone rather than divided by zero.
    if (m <= 0) return;
    float g = peak / m;
    for (float& v : s)
        v *= g;
}

void Synth_Buf::FadeEdges(float in_ms, float out_ms) {
    int n = Frames();
    // Both ramps are capped at the buffer length. On a short buffer they can overlap, and then
    // their gains multiply. Frame 0 and the last frame each get gain 0.
    int fi = std::min(n, static_cast<int>(in_ms * rate / 1000));
    int fo = std::min(n, static_cast<int>(out_ms * rate / 1000));
    for (int i = 0; i < fi; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(i) * channels + c] *= float(i) / fi;
    for (int i = 0; i < fo; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(n - 1 - i) * channels + c] *= float(i) / fo;
}

void Synth_Buf::LoopCrossfade(float xfade_seconds) {
    int n = Frames();
    // The blend is capped at half the buffer so the frames read from the end never overlap the
    // frames written at the start. For 27 s at 22050 Hz, x is 66150 and len is 529200, which is
    // exactly 24 s.
    int x = std::min(n / 2, static_cast<int>(xfade_seconds * rate));
    int len = n - x;
    for (int i = 0; i < x; ++i) {
        // Equal-power blend: the start fades in while the continuation of the end fades out,
        // so frame len-1 flows straight into frame 0.
        float t = (i + 0.5f) / x;
        // At i = 0, gin is about 0 and gout about 1, so frame 0 becomes roughly old frame len, the
        // natural successor of frame len-1. By i = x-1 the original start has taken over.
        float gin = std::sin(t * 0.5f * kSynthPi), gout = std::cos(t * 0.5f * kSynthPi);
        for (int c = 0; c < channels; ++c) {
            size_t a = static_cast<size_t>(i) * channels + c;
            size_t b = static_cast<size_t>(len + i) * channels + c;
            s[a] = s[a] * gin + s[b] * gout;
        }
    }
    // The frames from len onward served only as the source of the blend.
    s.resize(static_cast<size_t>(len) * channels);
}

void Synth_Buf::WrapTail(int frames) {
    int n = Frames();
    // Nothing wraps when frames is not positive or already covers the whole buffer.
    if (frames <= 0 || frames >= n) return;
    // The modulo wraps a tail longer than frames more than once. With frames = 100 and n = 250,
    // frame 230 lands on frame 30.
    for (int i = frames; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>((i - frames) % frames) * channels + c] +=
                s[static_cast<size_t>(i) * channels + c];
    s.resize(static_cast<size_t>(frames) * channels);
}

// xorshift32 with shifts 13, 17 and 5. A zero state would stay zero forever, which is why the
// constructor replaces a zero seed.
uint32_t Synth_Noise::Bits() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Synth_Noise::Next() {
    // The top 24 bits are scaled by 2/2^24, minus 1, so the result runs from -1 up to just under
    // +1.
    return static_cast<float>(Bits() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// hi itself is never quite reached.
float Synth_Noise::Range(float lo, float hi) {
    return lo + (hi - lo) * (Next() * 0.5f + 0.5f);
}

void Synth_OnePole::Set(float cutoff_hz, int rate) {
    // For cutoff 200 Hz at 44100 Hz, a is about 0.028, so each output moves 2.8% of the way toward
    // its input.
    a = 1.0f - std::exp(-2.0f * kSynthPi * cutoff_hz / rate);
}

namespace {
// The frequency is clamped to 10 Hz .. 0.45 x rate, so w stays below Nyquist.
struct Rbj {
    float w, cw, sw, alpha;
    Rbj(float hz, float q, int rate) {
        hz = std::clamp(hz, 10.0f, rate * 0.45f);
        w = 2.0f * kSynthPi * hz / rate;
        cw = std::cos(w);
        sw = std::sin(w);
        alpha = sw / (2.0f * q);
    }
};
// The coefficients are normalised by a0 so that Run needs no division. z1 and z2 are kept, so a
// filter can be retuned mid-stream without a jump; Wind retunes every 32 frames.
void Set_Norm(Synth_Biquad& f, float b0, float b1, float b2, float a0, float a1, float a2) {
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}
} // namespace

void Synth_Biquad::LowPass(float hz, float q, int rate) {
    Rbj r(hz, q, rate);
    Set_Norm(*this, (1 - r.cw) / 2, 1 - r.cw, (1 - r.cw) / 2, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

void Synth_Biquad::HighPass(float hz, float q, int rate) {
    Rbj r(hz, q, rate);
    Set_Norm(*this, (1 + r.cw) / 2, -(1 + r.cw), (1 + r.cw) / 2, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

void Synth_Biquad::BandPass(float hz, float q, int rate) {
    Rbj r(hz, q, rate);
    // This is the constant 0 dB peak-gain band-pass form: b0 = alpha and b2 = -alpha.
    Set_Norm(*this, r.alpha, 0, -r.alpha, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

// The envelope reaches 1 at t = attack. With attack 0 it starts straight in the exponential decay.
float Synth_AD(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// With 1000 frames the fade is 250 frames: i = 875 gives 0.5, and i = 999 gives nearly 0. Sounds
// under 256 frames still fade over 64 frames.
float Synth_EndFade(int i, int frames) {
    int fade = std::max(64, frames / 4);
    if (i < frames - fade) return 1.0f;
    float u = float(frames - i) / fade;
    return u <= 0 ? 0.0f : 0.5f - 0.5f * std::cos(u * kSynthPi);
}

float Synth_Sin(float cycles) {
    // The phase is wrapped into 0..1 first, so large cycle counts keep their float precision.
    return std::sin(2.0f * kSynthPi * (cycles - std::floor(cycles)));
}

float Synth_Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void Synth_Pluck(Synth_Buf& buf, int start, float freq, float amp, float seconds, float brightness, float pan,
                 uint32_t seed) {
    // A delay line of one period, filled with shaped noise, fed back through an averaging
    // low-pass: the classic plucked-string model. A fractional all-pass keeps it in tune.
    float damp = 0.5f - 0.3f * std::clamp(brightness, 0.0f, 1.0f);
    // At 44100 Hz, 441 Hz and brightness 1, damp is 0.2 and period is 99.8. That gives len 99,
    // frac 0.8 and an all-pass coefficient of about 0.11. The -0.1 keeps frac at 0.1 or more.
    float period = buf.rate / freq - damp; // the averaging filter delays by `damp` samples
    int len = std::max(2, static_cast<int>(period - 0.1f));
    float frac = period - len;
    float ap = (1 - frac) / (1 + frac);
    std::vector<float> line(static_cast<size_t>(len));
    Synth_Noise n(seed);
    Synth_OnePole shape;
    // A brighter pluck low-passes its noise excitation at a higher cutoff: 200 Hz at brightness 0,
    // 8200 Hz at 1.
    shape.Set(200.0f + brightness * 8000.0f, buf.rate);
    for (float& v : line)
        v = shape.Low(n.Next());
    // Removing the mean stops a DC offset from circulating in the loop.
    float mean = 0;
    for (float v : line)
        mean += v;
    mean /= len;
    for (float& v : line)
        v -= mean;
    // Feedback for a 60 dB decay over `seconds` at this pitch (clamped to stay stable).
    float fb = std::pow(0.001f, 1.0f / (freq * std::max(seconds, 0.05f)));
    fb = std::min(fb, 0.9995f);
    int frames = static_cast<int>(seconds * buf.rate);
    float prev = 0, ap_x = 0, ap_y = 0;
    size_t pos = 0;
    for (int i = 0; i < frames; ++i) {
        // The output is the value read before its slot is overwritten with the filtered, damped
        // sample.
        float cur = line[pos];
        float avg = (1 - damp) * cur + damp * prev;
        prev = cur;
        float y = ap * avg + ap_x - ap * ap_y;
        ap_x = avg;
        ap_y = y;
        line[pos] = y * fb;
        pos = (pos + 1) % line.size();
        // The last 256 frames ramp linearly to zero so the cut leaves no click.
        float tail = i > frames - 256 ? float(frames - i) / 256 : 1.0f;
        buf.AddPan(start + i, cur * amp * tail, pan);
    }
}

void Synth_Bell(Synth_Buf& buf, int start, float freq, float amp, float decay, const Synth_Partial* partials,
                int count, float pan) {
    // Seven decay times reach exp(-7), about -61 dB. Partials above 0.45 x rate are skipped
    // because they would alias.
    int frames = static_cast<int>(decay * 7.0f * buf.rate);
    for (int k = 0; k < count; ++k) {
        float f = freq * partials[k].ratio;
        if (f > buf.rate * 0.45f) continue;
        // Higher partials die away faster, as on a struck bar.
        float d = decay / std::sqrt(partials[k].ratio);
        float dphase = f / buf.rate;
        // Each partial starts at a different phase.
        float ph = 0.13f * k;
        for (int i = 0; i < frames; ++i) {
            float t = float(i) / buf.rate;
            float e = Synth_AD(t, 0.002f, d);
            // Once a partial falls below 1e-4 (-80 dB) after its attack, it stops early.
            if (e < 1e-4f && t > 0.01f) break;
            buf.AddPan(start + i, Synth_Sin(ph) * e * amp * partials[k].level, pan);
            ph += dphase;
            if (ph > 1) ph -= 1;
        }
    }
}

namespace {
// A feedback comb with a one-pole low-pass in its loop. damp is the share of the previous low-pass
// value kept, so high frequencies fade sooner.
struct Comb {
    std::vector<float> d;
    size_t p = 0;
    float fb, damp, lp = 0;
    float Run(float x) {
        float y = d[p];
        lp = y * (1 - damp) + lp * damp;
        d[p] = x + lp * fb;
        p = (p + 1) % d.size();
        return y;
    }
};
// An all-pass with gain 0.5 that spreads the comb output in time without colouring it much.
struct AllPass {
    std::vector<float> d;
    size_t p = 0;
    float Run(float x) {
        float y = d[p];
        float o = y - x;
        d[p] = x + y * 0.5f;
        p = (p + 1) % d.size();
        return o;
    }
};
} // namespace

void Synth_Reverb(Synth_Buf& buf, float mix, float size) {
    // The lengths are in samples at 44100 Hz and are scaled to the buffer rate. The right channel
    // adds 23 and 11 samples so the two sides decorrelate; at 22050 Hz the first left comb is 558
    // samples.
    static const int kComb[4] = {1116, 1188, 1277, 1356};
    static const int kAll[2] = {556, 441};
    float scale = buf.rate / 44100.0f;
    for (int c = 0; c < buf.channels; ++c) {
        Comb combs[4];
        AllPass alls[2];
        for (int k = 0; k < 4; ++k) {
            combs[k].d.assign(static_cast<size_t>((kComb[k] + 23 * c) * scale), 0.0f);
            // size 0 gives feedback 0.7 and size 1 gives 0.98, the longest tail.
            combs[k].fb = 0.7f + 0.28f * size;
            combs[k].damp = 0.3f;
        }
        for (int k = 0; k < 2; ++k)
            alls[k].d.assign(static_cast<size_t>((kAll[k] + 11 * c) * scale), 0.0f);
        int n = buf.Frames();
        for (int i = 0; i < n; ++i) {
            float& v = buf.s[static_cast<size_t>(i) * buf.channels + c];
            // The input is quartered because four combs are summed. Each channel is processed in
            // place, and any tail past the buffer end is lost.
            float in = v * 0.25f, wet = 0;
            for (Comb& cb : combs)
                wet += cb.Run(in);
            for (AllPass& a : alls)
                wet = a.Run(wet);
            v = v * (1 - mix) + wet * mix;
        }
    }
}

void Synth_NoiseBurst(Synth_Buf& buf, int start, float seconds, float attack, float decay, float hz, float q,
                      float amp, float pan, uint32_t seed) {
    Synth_Noise n(seed);
    Synth_Biquad f;
    // When hz is 0 or less, the default identity filter stays unused and the noise is raw.
    if (hz > 0) f.BandPass(hz, q, buf.rate);
    int frames = Synth_At(buf, seconds);
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / buf.rate;
        float x = hz > 0 ? f.Run(n.Next()) : n.Next();
        buf.AddPan(start + i, x * Synth_AD(t, attack, decay) * amp * Synth_EndFade(i, frames), pan);
    }
}

void Synth_Sweep(Synth_Buf& buf, int start, float seconds, float f0, float f1, float attack, float decay,
                 float amp, float harm, float pan) {
    int frames = Synth_At(buf, seconds);
    float ph = 0;
    // The frequency is f0 x ratio^u, so 200 to 800 Hz passes 400 Hz halfway. Accumulating the
    // phase keeps the wave continuous as the pitch changes.
    float ratio = f1 / f0;
    for (int i = 0; i < frames; ++i) {
        float u = float(i) / frames;
        float f = f0 * std::pow(ratio, u);
        ph += f / buf.rate;
        if (ph > 1) ph -= 1;
        float v = Synth_Sin(ph);
        // The 3rd and 5th harmonics at 1/3 and 1/5 are the first terms of a square wave.
        if (harm > 0) v += harm * (Synth_Sin(3 * ph) / 3 + Synth_Sin(5 * ph) / 5);
        buf.AddPan(start + i, v * Synth_AD(u * seconds, attack, decay) * amp * Synth_EndFade(i, frames), pan);
    }
}
