// Painting primitives of the board art, shared by the game's board carving and the content
// generator: colours, a seeded random source, a Cairo ARGB canvas and the round shapes boards
// are made of (glows, rings, lit spheres, stars, rounded rectangles). Everything is
// deterministic: the same calls give the same pixels.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

struct Carve_Rgb {
    double r, g, b; // 0..1
};
// Mixes a and b: t 0 gives a, 1 gives b.
Carve_Rgb Carve_Mix(Carve_Rgb a, Carve_Rgb b, double t);
// Smooth step 0..1 of v between a and b.
double Carve_Step(double a, double b, double v);

// Seeded xorshift generator; the seed is a hash of a text (usually a content name).
struct Carve_Rng {
    uint32_t s;
    explicit Carve_Rng(const std::string& seed);
    uint32_t Bits();
    double Next(); // uniform in [0, 1)
    double Range(double lo, double hi);
    int Int(int lo, int hi); // uniform in lo..hi inclusive
};

// A transparent ARGB canvas (premultiplied inside Cairo) of w x h pixels.
struct Carve_Canvas {
    int w = 0, h = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    Carve_Canvas(int width, int height);
    ~Carve_Canvas();
    Carve_Canvas(const Carve_Canvas&) = delete;
    Carve_Canvas& operator=(const Carve_Canvas&) = delete;
    // Back to the whole canvas: no clip, identity transform.
    void Whole();
    // Straight (not premultiplied) 0xAARRGGBB words, rows top to bottom.
    void To_Argb(std::vector<uint32_t>& out) const;
    // Replaces every pixel with straight 0xAARRGGBB words (w * h of them); To_Argb gives
    // them back exactly.
    void From_Argb(const std::vector<uint32_t>& argb);
};

void Carve_SetColor(cairo_t* cr, Carve_Rgb c, double a = 1.0);
// Rounded rectangle path.
void Carve_RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// Lit sphere of radius r at (cx, cy): light from the upper left, darker rim, soft highlight.
void Carve_Sphere(cairo_t* cr, double cx, double cy, double r, Carve_Rgb c);
// Soft round glow fading to transparent at radius r.
void Carve_Glow(cairo_t* cr, double cx, double cy, double r, Carve_Rgb c, double alpha);
// A ring of the given radius and stroke width.
void Carve_Ring(cairo_t* cr, double cx, double cy, double r, double width, Carve_Rgb c, double alpha);
// A star of n points between radii r_in and r_out, rotated by `turn` radians, filled.
void Carve_Star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int n, double turn, Carve_Rgb c,
                double alpha);
