// The centre lines of a board's tracks for carving: each track's control points sampled along
// the same cubic Bezier segments the game rolls its pearls on, about one unit apart.
#pragma once
#include <vector>
#include "content/path_data.h"

// One sampled point of a centre line, in board units (before any mirroring).
struct Carve_Sample {
    double x, y;
};
using Carve_Line = std::vector<Carve_Sample>;

// The centre line of a track, start first; empty for a track of fewer than two points.
Carve_Line Carve_TrackLine(const PathFile_Track& t);
// The centre lines of every track of at least two points, in file order.
std::vector<Carve_Line> Carve_TrackLines(const PathFile_Data& paths);
