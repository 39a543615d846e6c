// Drawing surface and shared drawing helpers of the content generator: a Cairo ARGB canvas
// the size of an image sheet, a seeded random source, colours, and the shapes every art group
// uses (shaded spheres, glows, rounded panels, buttons). All output is deterministic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "carve/carve_paint.h"
#include "content/manifest.h"

// The painting primitives the boards are carved with (carve/carve_paint.h), under the
// generator's own names.
using Gen_Rgb = Carve_Rgb;
using Gen_Rng = Carve_Rng;
// Smooth step 0..1 of v between a and b.
inline double Gen_Step(double a, double b, double v) {
    return Carve_Step(a, b, v);
}
inline Gen_Rgb Gen_Mix(Gen_Rgb a, Gen_Rgb b, double t) {
    return Carve_Mix(a, b, t);
}
// Colour from 0..255 components.
Gen_Rgb Gen_Rgb255(int r, int g, int b);

// A transparent canvas the size of an image sheet, with its cells.
struct Gen_Canvas : Carve_Canvas {
    using Carve_Canvas::Carve_Canvas;
    // Moves the origin to the top left of cell `frame` of the entry's sheet and clips to it.
    void Cell(const Manifest_Entry& e, int frame);
    // Straight (not premultiplied) RGBA bytes, rows top to bottom.
    void To_Rgba(std::vector<uint8_t>& out) const;
};

inline void Gen_SetColor(cairo_t* cr, Gen_Rgb c, double a = 1.0) {
    Carve_SetColor(cr, c, a);
}
inline void Gen_RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    Carve_RoundRectPath(cr, x, y, w, h, r);
}
inline void Gen_Sphere(cairo_t* cr, double cx, double cy, double r, Gen_Rgb c) {
    Carve_Sphere(cr, cx, cy, r, c);
}
inline void Gen_Glow(cairo_t* cr, double cx, double cy, double r, Gen_Rgb c, double alpha) {
    Carve_Glow(cr, cx, cy, r, c, alpha);
}
inline void Gen_Ring(cairo_t* cr, double cx, double cy, double r, double width, Gen_Rgb c, double alpha) {
    Carve_Ring(cr, cx, cy, r, width, c, alpha);
}
inline void Gen_Star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int n, double turn,
                     Gen_Rgb c, double alpha) {
    Carve_Star(cr, cx, cy, r_out, r_in, n, turn, c, alpha);
}

// Framed panel: vertical gradient from `top` to `bottom`, a bevelled border of `border`.
void Gen_Panel(cairo_t* cr, double x, double y, double w, double h, double radius, Gen_Rgb top,
               Gen_Rgb bottom, Gen_Rgb border);
// Push-button face in one of its states: "default", "hovered", "pressed", "disabled",
// "checked", "selected".
void Gen_Button(cairo_t* cr, double w, double h, const std::string& state, Gen_Rgb base, bool round);
// Opaque background: vertical gradient plus soft random blotches and a dark vignette.
void Gen_Backdrop(cairo_t* cr, int w, int h, Gen_Rgb top, Gen_Rgb bottom, Gen_Rgb blotch, Gen_Rng& rng,
                  int blotches);
