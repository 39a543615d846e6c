// Smooth value noise for the natural textures of the board art (grass, sand, ice, rock,
// marble veins). Deterministic: a seed picks an independent field.
#pragma once

// Smooth value noise in 0..1 at (x, y); `seed` picks an independent field.
double Carve_Noise(double x, double y, int seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong; 0..1.
double Carve_Fbm(double x, double y, int octaves, int seed);
