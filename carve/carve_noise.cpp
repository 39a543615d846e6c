// Value noise on a hashed lattice, smoothed between the lattice points.
#include "carve/carve_noise.h"
#include <cmath>
#include <cstdint>

namespace {
// Multiplies x, y and seed by large odd constants and folds the high bits down twice, so
// neighbouring lattice points and seeds give unrelated values.
uint32_t Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeps the low 24 bits and divides by 2^24 − 1, so lattice values span 0..1 with both ends
// reachable.
double Lattice(int x, int y, int seed) {
    return (Hash(x, y, seed) & 0xffffff) / 16777215.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}
} // namespace

double Carve_Noise(double x, double y, int seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = Smooth(x - fx), ty = Smooth(y - fy);
    double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values with smoothed weights: at tx = ty = 0 it gives a,
    // at tx = 1, ty = 0 it gives b, and the result never leaves the corners' range.
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Each octave offsets the seed by 131 and shifts the doubled coordinates so layers do not line up
// at the origin; dividing by the summed amplitudes keeps the result in 0..1.
double Carve_Fbm(double x, double y, int octaves, int seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Carve_Noise(x, y, seed + i * 131);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.7;
        amp *= 0.5;
    }
    return sum / norm;
}
