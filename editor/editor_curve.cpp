// Sampling an edited track with the game's segment tables.
#include "editor/editor_curve.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include "chain/bezier.h"

namespace {
// The table one segment is sampled into; one per thread, made on first use.
Bz_Samples& Scratch() {
    thread_local std::unique_ptr<Bz_Samples> table = std::make_unique<Bz_Samples>();
    return *table;
}

// Segment seg sampled exactly as the game samples it when the track is loaded.
const Bz_Samples& Sampled(const PathFile_Track& t, int seg) {
    const PathFile_Point& a = t.pts[seg];
    const PathFile_Point& b = t.pts[seg + 1];
    Bz_Samples& table = Scratch();
    Bz_Sample_Segment(table, a.x, a.y, a.bz2_x, a.bz2_y, b.bz1_x, b.bz1_y, b.x, b.y);
    return table;
}

bool Has_Segment(const PathFile_Track& t, int seg) {
    return seg >= 0 && seg + 1 < t.pts_count;
}
} // namespace

double Editor_Segment_Length(const PathFile_Track& t, int seg) {
    return Has_Segment(t, seg) ? Sampled(t, seg).Length() : 0;
}

double Editor_Track_Length(const PathFile_Track& t) {
    double total = 0;
    for (int seg = 0; Has_Segment(t, seg); ++seg)
        total += Sampled(t, seg).Length();
    return total;
}

double Editor_Curve_Distance(const PathFile_Track& t, double x, double y) {
    double best = std::numeric_limits<double>::max();
    for (int seg = 0; Has_Segment(t, seg); ++seg) {
        const Bz_Samples& table = Sampled(t, seg);
        for (int k = 0; k < BZ_SAMPLES; ++k)
            best = std::min(best, std::hypot(table.x[k] - x, table.y[k] - y));
    }
    return best;
}
