// The curve of an edited track as the game samples it: each segment through the game's own
// Bezier sampling (12000 samples), so lengths and distances are those pearls will meet.
// Board units. Each call samples afresh (a few milliseconds for a long track).
#pragma once
#include "content/path_data.h"

// Arc length of segment seg (from point seg to seg + 1); 0 when there is no such segment.
double Editor_Segment_Length(const PathFile_Track& t, int seg);
// Arc length of the whole track.
double Editor_Track_Length(const PathFile_Track& t);
// Shortest distance from (x, y) to a sample of the track's curve; a huge value when the
// track has no segment.
double Editor_Curve_Distance(const PathFile_Track& t, double x, double y);
