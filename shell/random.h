// The game's random generators, seeded together, so a seeded headless run repeats exactly.
// Rand and Rnd decide play (pearl colours, items, modifiers); Fx_Rand and Fx_Rnd serve what is
// only seen or heard (particles, weather, sounds, menu decoration). Keeping them apart means
// drawing or not drawing a frame, the weather left over from the previous level, or the frame
// rate never changes how a level plays.
#pragma once
#include <cstdint>

void Rand_Seed(uint32_t seed);
// Uniform integer from min(a, b) to max(a, b) inclusive.
int Rand(int a, int b);
// Uniform real in [min(a, b), max(a, b)).
float Rnd(float a, float b);
// The same, from the generator of looks and sounds.
int Fx_Rand(int a, int b);
float Fx_Rnd(float a, float b);
