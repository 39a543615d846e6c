// Two seedable generators (splitmix64): one for play, one for looks and sounds.
#include "shell/random.h"
#include <algorithm>

namespace {
struct Rand_Stream {
    uint64_t state;
    uint64_t Next() {
        // splitmix64: good spread, tiny state, identical on every platform.
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Int(int a, int b) {
        int lo = std::min(a, b), hi = std::max(a, b);
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
        return static_cast<int>(lo + static_cast<int64_t>(Next() % span));
    }
    float Real(float a, float b) {
        float lo = std::min(a, b), hi = std::max(a, b);
        double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
        float r = static_cast<float>(lo + (hi - lo) * unit);
        return r < hi || lo == hi ? r : lo;
    }
};
constexpr uint64_t kFxSalt = 0xD1B54A32D192ED03ull; // keeps the looks' stream apart from play's
Rand_Stream g_play{0x9E3779B97F4A7C15ull};
Rand_Stream g_fx{0x9E3779B97F4A7C15ull ^ kFxSalt};
} // namespace

void Rand_Seed(uint32_t seed) {
    g_play.state = seed * 0x2545F4914F6CDD1Dull + 1;
    g_fx.state = g_play.state ^ kFxSalt;
}

int Rand(int a, int b) {
    return g_play.Int(a, b);
}
float Rnd(float a, float b) {
    return g_play.Real(a, b);
}
int Fx_Rand(int a, int b) {
    return g_fx.Int(a, b);
}
float Fx_Rnd(float a, float b) {
    return g_fx.Real(a, b);
}
