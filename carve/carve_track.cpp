// Sampling the tracks' centre lines for the board art.
#include "carve/carve_track.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// A line stops here: far more than any track on a board needs, and a bound on the memory a
// track of huge coordinates from a damaged file could ask for.
constexpr size_t kMaxSamples = 1 << 18;

// de Casteljau evaluation, as the game's sampler does it.
void Eval(const double p[4][2], double t, double& x, double& y) {
    double q[4][2];
    std::memcpy(q, p, sizeof q);
    for (int level = 3; level > 0; --level)
        for (int i = 0; i < level; ++i)
            for (int k = 0; k < 2; ++k)
                q[i][k] = q[i][k] + t * (q[i + 1][k] - q[i][k]);
    x = q[0][0];
    y = q[0][1];
}
} // namespace

Carve_Line Carve_TrackLine(const PathFile_Track& t) {
    Carve_Line line;
    int count = std::min(t.pts_count, PATH_POINTS_MAX);
    for (int i = 0; i + 1 < count && line.size() < kMaxSamples; ++i) {
        const PathFile_Point &a = t.pts[i], &b = t.pts[i + 1];
        const double p[4][2] = {{double(a.x), double(a.y)},
                                {double(a.bz2_x), double(a.bz2_y)},
                                {double(b.bz1_x), double(b.bz1_y)},
                                {double(b.x), double(b.y)}};
        // Samples about a unit apart along the control polygon (a little denser than the curve).
        double len = std::hypot(p[1][0] - p[0][0], p[1][1] - p[0][1]) +
                     std::hypot(p[2][0] - p[1][0], p[2][1] - p[1][1]) +
                     std::hypot(p[3][0] - p[2][0], p[3][1] - p[2][1]);
        int n = std::max(8, std::min(20000, static_cast<int>(len)));
        for (int k = i ? 1 : 0; k <= n; ++k) {
            Carve_Sample s;
            Eval(p, static_cast<double>(k) / n, s.x, s.y);
            line.push_back(s);
        }
    }
    return line;
}

std::vector<Carve_Line> Carve_TrackLines(const PathFile_Data& paths) {
    std::vector<Carve_Line> lines;
    for (int i = 0; i < paths.count && i < PATHS_MAX; ++i)
        if (paths.tracks[i].pts_count >= 2) lines.push_back(Carve_TrackLine(paths.tracks[i]));
    return lines;
}
