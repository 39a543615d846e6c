// Drawing surface and shared shapes of the content generator.
#include "tools/contentgen/gen_canvas.h"
#include <algorithm>
#include <cmath>
#include <cstring>

// Scales each 0..255 component to Cairo's 0..1 range, so 255 gives 1.0 and 128 gives about 0.502.
Gen_Rgb Gen_Rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

void Gen_Canvas::Cell(const Manifest_Entry& e, int frame) {
    Whole();
    // Columns are clamped to at least 1 so the modulo and division never divide by zero; for
    // example, 4 columns, frame 6 and 32-pixel cells give x = 2 * 32 = 64 and y = 1 * frame_h.
    int cols = std::max(e.columns, 1);
    double x = (frame % cols) * e.frame_w, y = (frame / cols) * e.frame_h;
    cairo_rectangle(cr, x, y, e.frame_w, e.frame_h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
}

// Unpacks each 32-bit pixel, laid out with alpha in the top byte and then red, green and blue,
// into R, G, B, A bytes; 0x80FF0000 becomes 255, 0, 0, 128.
void Gen_Canvas::To_Rgba(std::vector<uint8_t>& out) const {
    std::vector<uint32_t> argb;
    To_Argb(argb);
    out.resize(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        uint32_t p = argb[i];
        out[i * 4] = static_cast<uint8_t>(p >> 16);
        out[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        out[i * 4 + 2] = static_cast<uint8_t>(p);
        out[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
}

void Gen_Panel(cairo_t* cr, double x, double y, double w, double h, double radius, Gen_Rgb top,
               Gen_Rgb bottom, Gen_Rgb border) {
    // The gradient spans the panel's full height. The outer path is inset by 2 so the 4-wide
    // border stroke stays inside the box. fill_preserve keeps the path so the same shape can be
    // stroked.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    Gen_RoundRectPath(cr, x + 2, y + 2, w - 4, h - 4, radius);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 4);
    Gen_SetColor(cr, border);
    cairo_stroke(cr);
    // The inner highlight line sits 7 in from the edge, with its radius reduced by 5 but kept at 1
    // or more.
    Gen_RoundRectPath(cr, x + 7, y + 7, w - 14, h - 14, std::max(radius - 5, 1.0));
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, Gen_Mix(border, {1, 1, 1}, 0.5), 0.7);
    cairo_stroke(cr);
}

void Gen_Button(cairo_t* cr, double w, double h, const std::string& state, Gen_Rgb base, bool round) {
    // Any state other than hovered, pressed or disabled, such as "checked" or "selected", keeps
    // the base colour.
    Gen_Rgb face = base;
    double inset = 2;
    if (state == "hovered") face = Gen_Mix(base, {1, 1, 1}, 0.3);
    if (state == "pressed") face = Gen_Mix(base, {0, 0, 0}, 0.3), inset = 3;
    if (state == "disabled") face = Gen_Mix(base, {0.5, 0.5, 0.5}, 0.8);
    // A round button gets a radius of half its shorter side minus the inset, so 100 x 40 with
    // inset 2 gives 18. Otherwise the radius is 30% of the shorter side, giving 12.
    double r = round ? std::min(w, h) / 2 - inset : std::min(w, h) * 0.3;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Gen_Rgb hi = Gen_Mix(face, {1, 1, 1}, state == "pressed" ? 0.05 : 0.35),
            lo = Gen_Mix(face, {0, 0, 0}, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    Gen_RoundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    Gen_SetColor(cr, state == "hovered" ? Gen_Rgb{1, 0.9, 0.55} : Gen_Mix(face, {0, 0, 0}, 0.6));
    cairo_stroke(cr);
}

void Gen_Backdrop(cairo_t* cr, int w, int h, Gen_Rgb top, Gen_Rgb bottom, Gen_Rgb blotch, Gen_Rng& rng,
                  int blotches) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < blotches; ++i)
        Gen_Glow(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(20, 140), blotch, rng.Range(0.05, 0.25));
    // The vignette is clear inside a radius of 0.35 of the height and reaches 55% black at 0.7 of
    // the width; at 800 x 600 those radii are 210 and 560.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, w * 0.7);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}
