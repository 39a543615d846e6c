// Painting primitives of the board art.
#include "carve/carve_paint.h"
#include <algorithm>
#include <cmath>

Carve_Rgb Carve_Mix(Carve_Rgb a, Carve_Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamps the position to 0..1 before the smoothstep curve: a = 0, b = 2, v = 1 gives t = 0.5 and
// 0.5 back; v past b gives 1.
double Carve_Step(double a, double b, double v) {
    double t = (v - a) / (b - a);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Hashes the seed text with FNV-1a; a zero hash is swapped for a fixed constant because a zero
// xorshift state would stay zero for ever.
Carve_Rng::Carve_Rng(const std::string& seed) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : seed)
        h = (h ^ c) * 16777619u;
    s = h ? h : 0x9e3779b9u;
}

// Xorshift with shifts 13, 17 and 5; the state is updated in place, so call order decides every
// later value.
uint32_t Carve_Rng::Bits() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Uses the top 24 bits over 2^24, so the result is exact in a double and never reaches 1.
double Carve_Rng::Next() {
    return (Bits() >> 8) / 16777216.0;
}
double Carve_Rng::Range(double lo, double hi) {
    return lo + (hi - lo) * Next();
}
// Since Next stays below 1, lo = 1, hi = 6 scales to 0..5.99 and truncates to 1..6.
int Carve_Rng::Int(int lo, int hi) {
    return lo + static_cast<int>(Next() * (hi - lo + 1));
}

// The canvas owns its surface and context; copying is deleted so the destructor frees each exactly
// once.
Carve_Canvas::Carve_Canvas(int width, int height) : w(width), h(height) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
}

Carve_Canvas::~Carve_Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void Carve_Canvas::Whole() {
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
}

// Cairo stores premultiplied channels; each is divided back by alpha with rounding and capped at
// 255, e.g. alpha 128 and stored 64 give (16320 + 64) / 128 = 128. Fully transparent pixels come
// out as 0.
void Carve_Canvas::To_Argb(std::vector<uint32_t>& out) const {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    out.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint32_t* o = &out[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x], a = p >> 24, px = a << 24;
            for (int shift = 16; shift >= 0; shift -= 8) {
                uint32_t c = (p >> shift) & 255;
                px |= (a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0) << shift;
            }
            o[x] = px;
        }
    }
}

void Carve_Canvas::From_Argb(const std::vector<uint32_t>& argb) {
    // A vector of the wrong size leaves the canvas unchanged.
    if (argb.size() != static_cast<size_t>(w) * h) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint32_t* in = &argb[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            uint32_t p = in[x], a = p >> 24, px = a << 24;
            for (int shift = 16; shift >= 0; shift -= 8)
                px |= (((p >> shift) & 255) * a + 127) / 255 << shift;
            row[x] = px;
        }
    }
    // Tells Cairo its pixels were written directly, so later drawing does not use stale cached
    // data.
    cairo_surface_mark_dirty(surface);
}

void Carve_SetColor(cairo_t* cr, Carve_Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void Carve_RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so opposite corner arcs cannot overlap.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Carve_Sphere(cairo_t* cr, double cx, double cy, double r, Carve_Rgb c) {
    // The gradient's inner circle sits up and left of the centre, so the light stop lands there
    // and the dark stop at the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
    Carve_Rgb light = Carve_Mix(c, {1, 1, 1}, 0.55), dark = Carve_Mix(c, {0, 0, 0}, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Carve_Glow(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, {1, 1, 1}, 0.8);
}

void Carve_Glow(cairo_t* cr, double cx, double cy, double r, Carve_Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Alpha halves at 40% of the radius before fading to zero at the edge.
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Carve_Ring(cairo_t* cr, double cx, double cy, double r, double width, Carve_Rgb c, double alpha) {
    Carve_SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    // Starts a new path so whatever path was pending is not stroked with the ring.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void Carve_Star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int n, double turn, Carve_Rgb c,
                double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // 2n vertices alternate outer and inner radius, π/n apart; the −π/2 puts the first outer
        // point straight up when turn is 0, e.g. n = 5 gives vertices every 36°.
        double a = turn + i * M_PI / n - M_PI / 2, r = i % 2 ? r_in : r_out;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    Carve_SetColor(cr, c, alpha);
    cairo_fill(cr);
}
