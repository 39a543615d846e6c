// The main menu's overlay layers: the stone portal with the game's title and its glowing
// gateway, the tree that frames the left side, and the mist strip that scrolls across the
// sky and must join seamlessly end to end.
#include <cmath>
#include "tools/contentgen/gen_groups.h"
#include "tools/contentgen/gen_menu_art.h"
#include "tools/contentgen/gen_text.h"
#include "tools/contentgen/gen_ui_art.h"

namespace {
const double kCx = 350.5, kArchY = 352, kInner = 118.5, kOuter = 162;

// Builds the portal outline, which the shadow, the stone mask and the outline stroke all share.
// cairo_new_path clears any leftover path first. The outer arc runs across the top from left to
// right, then the outline goes down the right pillar to y 478, back up its inner face and along
// the inner arc in reverse, and down the left pillar.
void Portal_Path(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kArchY, kOuter, M_PI, 2 * M_PI); // the arch and its pillars
    cairo_line_to(cr, kCx + kOuter, 478);
    cairo_line_to(cr, kCx + kInner, 478);
    cairo_line_to(cr, kCx + kInner, kArchY);
    cairo_arc_negative(cr, kCx, kArchY, kInner, 2 * M_PI, M_PI);
    cairo_line_to(cr, kCx - kInner, 478);
    cairo_line_to(cr, kCx - kOuter, 478);
    cairo_close_path(cr);
    // Two step rectangles follow the arch outline as separate sub-paths, centred on kCx. With
    // kOuter 162, the upper step spans x 174.5 to 526.5 at y 470 to 488, and the lower one x 158.5
    // to 542.5 at y 486 to 506, so the steps overlap the pillar feet and each other.
    cairo_rectangle(cr, kCx - kOuter - 14, 470, 2 * kOuter + 28, 18); // two steps
    cairo_rectangle(cr, kCx - kOuter - 30, 486, 2 * kOuter + 60, 20);
}

// Stone colour: wedge-shaped voussoirs in the arch, courses of blocks in the pillars.
Gen_Rgb Portal_Stone(double x, double y) {
    // Called per pixel only inside the portal mask. dx, dy and r are taken from the arch centre,
    // so in the pillars r is a distance to that centre and not to the pillar faces.
    double dx = x - kCx, dy = y - kArchY, r = std::hypot(dx, dy);
    Gen_Rgb s;
    // Pixels above the centre line and beyond kInner - 2 get the arch pattern, which reaches 2 px
    // inside the inner edge.
    if (dy < 0 && r > kInner - 2) {
        // This maps the right end of the arch to 0, its top to 0.5 and its left end to 1.
        double a = std::atan2(-dy, dx) / M_PI; // 0..1 across the arch
        // The first coordinate runs along the arch by angle, spanning 0 to 680, and the second
        // runs through the arch's thickness, about 0 to 43.5, so the stone courses follow the
        // curve instead of the screen axes.
        s = Gen_StoneAt(a * 17 * 40, r - kInner + 0.01, 40, 22, 60, 0);
        // The keystone weight is non-zero only within 0.035 of the top. That is 0.035 * π rad, or
        // about 15 px either side at radius 140.
        double key = Gen_Step(0.035, 0.02, std::fabs(a - 0.5));
        s = Gen_Mix(s, {0.78, 0.74, 0.66}, key * 0.5); // the keystone
    } else if (y < 470) {
        // Pillar courses are measured from kArchY, so they start where the arch pattern ends.
        s = Gen_StoneAt(x, y - kArchY, 44, 24, 61, 0);
    } else {
        // The steps take the branch for y 470 and below.
        s = Gen_StoneAt(x * 0.5, y - 470, 60, 17, 62, -0.05);
    }
    // The moss mask is limited toward the base by the y ramp from 380 to 500.
    double moss = Gen_Step(0.55, 0.7, Gen_Fbm(x / 30, y / 30, 4, 63)) * Gen_Step(380, 500, y);
    s = Gen_Mix(s, Gen_Mix({0.2, 0.38, 0.1}, {0.4, 0.55, 0.15}, Gen_Noise(x / 3, y / 3, 64)), moss * 0.75);
    // Warm light from the gateway on the inner faces, cool shade on the outer ones.
    double glow = std::exp(-std::fabs(r - kInner) / 30) * (dy < 0 || std::fabs(dx) < kInner + 30 ? 1 : 0);
    // The glow weight is 1 on the inner edge and e^-1 ≈ 0.37 at 30 px from it. There it adds only
    // about 0.09 of the warm colour.
    s = Gen_Mix(s, {1, 0.9, 0.7}, glow * 0.25);
    // The cool shade grows with horizontal distance from kCx, between 128.5 and 182, so it darkens
    // the outer halves of the pillars and the step ends by up to 0.3.
    return Gen_Mix(s, {0.1, 0.1, 0.25}, Gen_Step(kInner + 10, kOuter + 20, std::fabs(dx)) * 0.3);
}

// Paints the glowing opening, clipped to the inner arch down to the step top at 470. cairo_save
// and cairo_restore keep that clip from limiting everything Menu_Portal draws afterwards.
void Gateway(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kArchY, kInner, M_PI, 2 * M_PI);
    cairo_line_to(cr, kCx + kInner, 470);
    cairo_line_to(cr, kCx - kInner, 470);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(kCx, 380, 10, kCx, 380, 190);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.92, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0.75, 0.92, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.55, 0.95, 0.25);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Fourteen spiral bands start at equally spaced angles. Each sweeps 2.6 rad while its radius
    // grows from 6 to 156, and y is squashed by 0.8 for an oval. After cairo_new_path the first
    // cairo_line_to acts as a move_to.
    for (int k = 0; k < 14; ++k) { // a slow swirl of light bands
        double a0 = k * 2 * M_PI / 14;
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            double t = i / 40.0, a = a0 + t * 2.6, rr = 6 + t * 150;
            cairo_line_to(cr, kCx + rr * std::cos(a), 380 + rr * 0.8 * std::sin(a));
        }
        // sin(k * 2.3) gives each band a fixed width between 9 and 19 without drawing on a random
        // generator.
        cairo_set_line_width(cr, 9 + 5 * std::sin(k * 2.3));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // At alpha 0.05 each band is faint, so only the places where bands overlap build up to
        // visible light.
        Gen_SetColor(cr, {1, 1, 1}, 0.05);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Draws a 300 x 74 plaque centred on kCx at y 150. It has a black shadow offset by (3, 5), a
// vertical stone gradient and a gold rim. fill_preserve leaves the rounded outline as the current
// path for Gen_GoldStroke.
void Plaque(cairo_t* cr, bool title) {
    const double x = kCx - 150, y = 150, w = 300, h = 74;
    Gen_RoundRectPath(cr, x + 3, y + 5, w, h, 14);
    Gen_SetColor(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
    Gen_RoundRectPath(cr, x, y, w, h, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.69, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.42, 0.38);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Gen_GoldStroke(cr, 4);
    Gen_RoundRectPath(cr, x + 9, y + 9, w - 18, h - 18, 8);
    Gen_SetColor(cr, {0.2, 0.18, 0.16}, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double ex : {x - 4, x + w + 4}) // gold bosses at the ends
        Gen_Sphere(cr, ex, y + h / 2, 11, {0.9, 0.68, 0.25});
    // With title false the plaque is drawn blank.
    if (!title) return;
    Gen_UseFont(cr, GEN_UNCIAL, 60);
    // The dark pass offset by (2, 3) is the title's drop shadow, and the gold pass is drawn over
    // it.
    Gen_TextCentred(cr, "Orbivale", kCx + 2, y + h / 2 + 3, {{0.12, 0.1, 0.08}, 0, 0, {0, 0, 0}});
    Gen_TextCentred(cr, "Orbivale", kCx, y + h / 2, {{1, 0.86, 0.45}, 0, 2.5, {0.4, 0.24, 0.05}});
}
} // namespace

// The drawing order matters. The glow and the gateway go down first, so the stone later covers
// their edges. The shadow, offset by (6, 8), goes in before the stone, and the outline stroke,
// gems and plaque go on top.
void Menu_Portal(Gen_Canvas& c, bool title) {
    cairo_t* cr = c.cr;
    Gen_Glow(cr, kCx, 390, 230, {1, 0.95, 0.75}, 0.35);
    Gateway(cr);
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    Portal_Path(cr);
    Gen_SetColor(cr, {0, 0, 0.05}, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    Gen_Mask m(c.w, c.h);
    Portal_Path(m.cr);
    m.Fill();
    Gen_PaintMasked(c, m, Portal_Stone);
    // The path is rebuilt because the shadow's fill consumed it and cairo_restore does not bring
    // it back.
    Portal_Path(cr);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, {0.12, 0.1, 0.1}, 0.8);
    cairo_stroke(cr);
    // The gems sit at the centres of nine equal sectors of the top semicircle, at radius 139.5,
    // near the middle of the arch's 43.5 px thickness. k = 4 falls exactly at the top, the
    // keystone, and is skipped, so colour index 4 is never used and indices 0 to 2 appear twice.
    for (int k = 0; k < 9; ++k) { // gems set along the arch
        double a = M_PI + (k + 0.5) * M_PI / 9;
        double gx = kCx + (kInner + 21) * std::cos(a), gy = kArchY + (kInner + 21) * std::sin(a);
        if (k == 4) continue;
        Gen_Sphere(cr, gx, gy, 5, Gen_PearlColor(k % 6));
        Gen_Ring(cr, gx, gy, 5.8, 1.5, {0.85, 0.65, 0.25}, 1);
    }
    Plaque(cr, title);
}

namespace {
// Draws one leaf in a frame moved to (x, y) and rotated by ang. The leaf points along +x for len,
// made of two mirrored Béziers with a midrib to 0.85 len. cairo_restore undoes the transform.
void Leaf(cairo_t* cr, double x, double y, double len, double ang, Gen_Rgb col) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.35, 0, 0);
    Gen_SetColor(cr, col);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.85, 0);
    cairo_set_line_width(cr, 0.6);
    Gen_SetColor(cr, Gen_Mix(col, {0, 0, 0}, 0.4), 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A heap of leaves round (cx, cy): dark inside, lit toward the sun on its upper right.
void Foliage(cairo_t* cr, double cx, double cy, double r, Gen_Rng& rng) {
    // The leaf count grows with the area: r 90 gives 900 leaves and r 28 gives 87. The square root
    // of rng.Next() pushes distances outward so the leaves do not bunch at the centre. y is
    // squashed by 0.8.
    Gen_Glow(cr, cx, cy, r * 1.1, {0.02, 0.08, 0.02}, 0.7);
    int n = static_cast<int>(r * r / 9);
    for (int i = 0; i < n; ++i) {
        double a = rng.Range(0, 2 * M_PI), d = r * std::sqrt(rng.Next());
        double x = cx + d * std::cos(a), y = cy + d * std::sin(a) * 0.8;
        // lit rises toward the upper right and toward the rim. A leaf at the top edge (dy = -0.8
        // r) gets 0.9, one at the bottom edge 0.1 and one at the centre 0, before jitter and
        // clamping.
        double lit = ((x - cx) * 0.6 - (y - cy)) / r * 0.5 + 0.5 * d / r;
        Gen_Rgb col = Gen_Mix({0.04, 0.16, 0.05}, {0.42, 0.62, 0.2},
                              std::clamp(lit * 0.8 + rng.Range(-0.15, 0.2), 0.0, 1.0));
        Leaf(cr, x, y, rng.Range(9, 15), rng.Range(0, 2 * M_PI), col);
    }
}

// Adds one closed tapering limb along the curve from (x0, y0) through (x1, y1) to (x2, y2). The
// half-width is w0 at the base and w1 at the tip. Each side is offset along its segment's unit
// normal, so consecutive points must differ for the normals to have a length to divide by.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w0,
          double w1) {
    double nx0 = -(y1 - y0), ny0 = x1 - x0, l0 = std::hypot(nx0, ny0);
    double nx1 = -(y2 - y1), ny1 = x2 - x1, l1 = std::hypot(nx1, ny1);
    nx0 /= l0, ny0 /= l0, nx1 /= l1, ny1 /= l1;
    cairo_move_to(cr, x0 + nx0 * w0, y0 + ny0 * w0);
    cairo_curve_to(cr, x1 + nx0 * (w0 + w1) / 2, y1 + ny0 * (w0 + w1) / 2, x1 + nx1 * w1, y1 + ny1 * w1,
                   x2 + nx1 * w1, y2 + ny1 * w1);
    cairo_line_to(cr, x2 - nx1 * w1, y2 - ny1 * w1);
    cairo_curve_to(cr, x1 - nx1 * w1, y1 - ny1 * w1, x1 - nx0 * (w0 + w1) / 2, y1 - ny0 * (w0 + w1) / 2,
                   x0 - nx0 * w0, y0 - ny0 * w0);
    cairo_close_path(cr);
}

// Builds the trunk, which starts past the left canvas edge and flares into roots at the bottom,
// plus four limbs as overlapping sub-paths. It is called once for the bark mask and once for the
// outline, because each fill or stroke consumes the path.
void Tree_Wood(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 600); // trunk with roots
    cairo_curve_to(cr, 30, 560, 60, 520, 62, 440);
    cairo_curve_to(cr, 66, 330, 40, 250, 58, 120);
    cairo_line_to(cr, 108, 130);
    cairo_curve_to(cr, 100, 260, 118, 360, 112, 450);
    cairo_curve_to(cr, 110, 530, 150, 575, 200, 600);
    cairo_close_path(cr);
    Limb(cr, 80, 200, 120, 90, 255, 25, 15, 4);
    Limb(cr, 70, 150, 120, 60, 180, 10, 12, 4);
    Limb(cr, 100, 390, 130, 368, 165, 372, 9, 3);
    Limb(cr, 60, 230, 20, 170, -10, 140, 10, 4);
}

Gen_Rgb Bark(double x, double y) {
    // Dividing x by 4 and y by 40 stretches the noise vertically, giving a lengthwise bark grain.
    double streak = Gen_Fbm(x / 4, y / 40, 4, 70), knot = Gen_Fbm(x / 20, y / 20, 3, 71);
    Gen_Rgb c = Gen_Mix({0.12, 0.08, 0.05}, {0.42, 0.32, 0.22}, streak);
    c = Gen_Mix(c, {0.06, 0.04, 0.03}, Gen_Step(0.4, 0.25, streak) * 0.8);
    c = Gen_Mix(c, {0.3, 0.4, 0.15}, Gen_Step(0.6, 0.75, knot) * 0.5); // moss
    // Rounded trunk: lit on its right where the sun is.
    double light = (Gen_Step(60, 110, x) - 0.6 * Gen_Step(115, 170, x)) * (y > 120 ? 1 : 0.5);
    // light runs from 0 to 1 across the trunk between x 60 and 110, then falls back to 0.4 past
    // 170. It is halved above y 120, where the limbs are.
    return Gen_Mix(Gen_Mix(c, {0, 0, 0}, 0.35), Gen_Mix(c, {1, 0.85, 0.6}, 0.2), light);
}
} // namespace

void Menu_Tree(Gen_Canvas& c) {
    cairo_t* cr = c.cr;
    // Every heap, strand and blade draws from this one generator in order, so adding or reordering
    // a draw changes everything drawn after it.
    Gen_Rng rng("tree");
    Gen_Glow(cr, 60, 120, 260, {0, 0.03, 0}, 0.5); // shade under the canopy
    Gen_Mask m(c.w, c.h);
    Tree_Wood(m.cr);
    m.Fill();
    Gen_PaintMasked(c, m, Bark);
    Tree_Wood(cr);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, {0.05, 0.03, 0.02}, 0.8);
    cairo_stroke(cr);
    // The canopy keeps clear of the castle and its flag (x 120..260, y 95..260).
    static const double heaps[][3] = {{20, 30, 90},   {110, 10, 80}, {200, -10, 70}, {275, 15, 45},
                                      {-10, 140, 80}, {70, 120, 55}, {0, 240, 55},   {40, 310, 42},
                                      {150, 25, 55},  {330, -5, 34}, {162, 370, 28}, {5, 380, 35}};
    // Heaps are drawn in array order, so later ones cover earlier ones where they overlap.
    for (const auto& h : heaps)
        Foliage(cr, h[0], h[1], h[2], rng);
    // Strands starting between x 110 and 270 are kept short, 10 to 40 px, so they stay above the
    // castle. Elsewhere they hang 30 to 120 px. A leaf is placed every 6 px, swaying by 4 sin(t /
    // 14) and pointing downward within ±1.2 rad.
    for (int i = 0; i < 26; ++i) { // hanging strands of leaves
        double x = rng.Range(0, 330), y = rng.Range(40, 90),
               len = x > 110 && x < 270 ? rng.Range(10, 40) : rng.Range(30, 120);
        for (double t = 0; t < len; t += 6)
            Leaf(cr, x + 4 * std::sin(t / 14), y + t, rng.Range(7, 11), M_PI / 2 + rng.Range(-1.2, 1.2),
                 Gen_Mix({0.06, 0.2, 0.06}, {0.38, 0.56, 0.18}, rng.Next()));
    }
    for (int i = 0; i < 900; ++i) { // ferns and grass at the tree's foot
        // Raising rng.Next() to 0.4 keeps most multipliers near 1, so the x spread stays close to
        // its range. The allowed height shrinks with x, from 90 px at x 0 to 18 px at x 240.
        double x = rng.Range(-20, 260) * std::pow(rng.Next(), 0.4),
               y = 600 - rng.Range(0, 90) * (1 - x / 300);
        double h = rng.Range(12, 40), lean = rng.Range(-0.6, 0.9);
        // Blades are rooted at y 602, just below the bottom edge, so their bases never show.
        cairo_move_to(cr, x - 2, 602);
        cairo_curve_to(cr, x, y + h * 0.3, x + lean * h * 0.5, y, x + lean * h, y - h * 0.1);
        cairo_line_to(cr, x + 2, 602);
        // Blades low on the canvas, with y 560 or more, get at most 0.6 of the light mix and stay
        // darker.
        Gen_SetColor(cr, Gen_Mix({0.04, 0.14, 0.03}, {0.45, 0.62, 0.2}, rng.Next() * (y < 560 ? 1 : 0.6)));
        cairo_fill(cr);
    }
}

void Menu_Fog(Gen_Canvas& c) {
    // The Gen_Over writes sit between cairo_surface_flush and cairo_surface_mark_dirty, the cairo
    // pair that brackets direct access to a surface's pixels. No cairo drawing belongs in between.
    cairo_surface_flush(c.surface);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // Sampling at x + 0.5 hits pixel centres. Scaling y by 2.2 makes the streaks wider
            // than they are tall. The canvas width c.w is passed as the period across which the
            // strip must wrap.
            double n = Gen_FbmTiled(x + 0.5, y * 2.2, 150, c.w, 5, 80);
            // The mist has two horizontal bands: a main one centred on y 150 and a half-strength
            // one on y 70.
            double band =
                std::exp(-std::pow((y - 150) / 60.0, 2)) + 0.5 * std::exp(-std::pow((y - 70) / 35.0, 2));
            // edge fades the mist out over the top 40 rows and the bottom 50 rows.
            double edge = Gen_Step(0, 40, y) * Gen_Step(c.h, c.h - 50, y);
            double a = Gen_Step(0.38, 0.75, n) * band * edge * 0.55;
            // Near-zero alpha is skipped to save the blend.
            if (a > 0.003) Gen_Over(c, x, y, Gen_Mix({0.85, 0.88, 0.95}, {1, 1, 1}, n), a);
        }
    cairo_surface_mark_dirty(c.surface);
}
