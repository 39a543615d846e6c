// Art of the pearl modifiers, the coin and artefact items and the treasure icons; the pearl images
// themselves are drawn by gen_pearls.cpp.
#include <cmath>
#include <cstring>
#include <vector>
#include <algorithm>
#include <string>
#include "tools/contentgen/gen_dialog_art.h"
#include "tools/contentgen/gen_groups.h"
#include "tools/contentgen/gen_pearls.h"

namespace {
// Fraction of the animation cycle reached at frame f: frame 2 of 8 gives 0.25. An entry with a
// single frame always gets 0.
double Phase(const Manifest_Entry& e, int f) {
    return e.frames > 1 ? static_cast<double>(f) / e.frames : 0;
}

// Strokes the current path as a glowing line: wide tinted halo, tinted body, white core.
void Glow_Stroke(cairo_t* cr, double w, Gen_Rgb c) {
    // cairo_stroke consumes the current path, so the path is copied once and re-appended for each
    // of the three passes. The widest, faintest pass goes first so the narrower ones paint over
    // it, and the path is left empty afterwards.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double widths[3] = {w * 3.2, w * 1.7, w * 0.7};
    const double alphas[3] = {0.25, 0.9, 1};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_set_line_width(cr, widths[i]);
        Gen_SetColor(cr, i == 2 ? Gen_Mix(c, {1, 1, 1}, 0.75) : c, alphas[i]);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
}

// One chain link, a rounded rectangle of length len and width wid turned by angle about (cx, cy).
// An edge link is a flat sliver 0.44 of wid thick, so it looks like a link seen side-on.
void Chain_Link(cairo_t* cr, double cx, double cy, double len, double wid, double angle, bool edge) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    if (edge)
        Gen_RoundRectPath(cr, -len / 2, -wid * 0.22, len, wid * 0.44, wid * 0.22);
    else
        Gen_RoundRectPath(cr, -len / 2, -wid / 2, len, wid, wid / 2);
    // After the restore the path keeps its rotated shape, and the strokes below use the caller's
    // transform. The dark outline goes first; stroke_preserve keeps the path, so a thinner light
    // body is drawn over it.
    cairo_restore(cr);
    cairo_set_line_width(cr, edge ? 2.2 : 3.4);
    Gen_SetColor(cr, {0.12, 0.12, 0.14});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, edge ? 1.2 : 2);
    Gen_SetColor(cr, edge ? Gen_Rgb{0.62, 0.64, 0.7} : Gen_Rgb{0.85, 0.87, 0.92});
    cairo_stroke(cr);
}

// Outline of a digit of height s. A d of 2 draws a hook over a diagonal and a base; any other d
// draws a 3 as two stacked arcs, and the new sub-path keeps the second arc from joining the end of
// the first.
void Digit_Path(cairo_t* cr, double cx, double cy, double s, int d) {
    double w = s * 0.55, x0 = cx - w / 2, y0 = cy - s / 2;
    if (d == 2) {
        cairo_arc(cr, cx, y0 + w / 2, w / 2, M_PI * 1.1, M_PI * 2.25);
        cairo_line_to(cr, x0, y0 + s);
        cairo_line_to(cr, x0 + w, y0 + s);
    } else {
        cairo_arc(cr, cx, y0 + s * 0.27, s * 0.25, M_PI * 1.1, M_PI * 2.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, y0 + s * 0.73, s * 0.25, M_PI * 1.5, M_PI * 2.9);
    }
}

// Closed teardrop with its tip at (cx, cy - s) and its round base below cy.
void Flame_Path(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.5, cx + s * 0.75, cy - s * 0.2, cx + s * 0.6, cy + s * 0.35);
    cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.8, cx - s * 0.45, cy + s * 0.8, cx - s * 0.6, cy + s * 0.35);
    cairo_curve_to(cr, cx - s * 0.72, cy - s * 0.1, cx - s * 0.25, cy - s * 0.3, cx, cy - s);
    cairo_close_path(cr);
}
// Treasure i is 0 cauldron, 1 stone, 2 sword, 3 spear, and any other value, including -1 from an
// unmatched name, the amulet. Sizes are fractions of s, which Gen_DrawPieces passes as the frame
// width.
void Treasure(cairo_t* cr, double cx, double cy, double s, int i) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Gen_Glow(cr, cx, cy, s * 0.75, {1, 0.9, 0.5}, 0.5);
    if (i == 0) { // cauldron
        Gen_Sphere(cr, cx, cy + s * 0.08, s * 0.32, {0.2, 0.2, 0.22});
        cairo_save(cr);
        cairo_translate(cr, cx, cy - s * 0.16);
        // Squashing y to 0.3 turns the ring into the ellipse of the cauldron's mouth.
        cairo_scale(cr, 1, 0.3);
        Gen_Ring(cr, 0, 0, s * 0.3, s * 0.12, {0.45, 0.45, 0.5}, 1);
        cairo_restore(cr);
        Gen_Glow(cr, cx, cy - s * 0.22, s * 0.2, {0.5, 1, 0.6}, 0.7);
    } else if (i == 1) { // stone
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.8);
        Gen_Sphere(cr, 0, 0, s * 0.36, {0.55, 0.55, 0.5});
        cairo_restore(cr);
        Gen_SetColor(cr, {0.3, 0.6, 1}, 0.9);
        cairo_set_line_width(cr, s * 0.04);
        cairo_move_to(cr, cx - s * 0.1, cy - s * 0.12);
        cairo_line_to(cr, cx, cy + s * 0.12);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.12);
        cairo_stroke(cr);
    } else if (i == 2 || i == 3) { // sword, spear
        bool sword = i == 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The spear is the same upright shaft tilted by π/5, thinner and shorter than the sword's,
        // with a filled head instead of the guard and grip.
        cairo_rotate(cr, sword ? 0 : M_PI / 5);
        Gen_SetColor(cr, {0.85, 0.88, 0.95});
        cairo_set_line_width(cr, s * (sword ? 0.08 : 0.04));
        cairo_move_to(cr, 0, s * 0.4);
        cairo_line_to(cr, 0, -s * (sword ? 0.25 : 0.1));
        cairo_stroke(cr);
        if (sword) {
            Gen_SetColor(cr, {0.85, 0.65, 0.2});
            cairo_move_to(cr, -s * 0.15, -s * 0.25);
            cairo_line_to(cr, s * 0.15, -s * 0.25);
            cairo_stroke(cr);
            cairo_set_line_width(cr, s * 0.06);
            cairo_move_to(cr, 0, -s * 0.27);
            cairo_line_to(cr, 0, -s * 0.42);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -s * 0.45);
            cairo_line_to(cr, s * 0.08, -s * 0.18);
            cairo_line_to(cr, 0, -s * 0.1);
            cairo_line_to(cr, -s * 0.08, -s * 0.18);
            cairo_close_path(cr);
            Gen_SetColor(cr, {1, 0.6, 0.2});
            cairo_fill(cr);
        }
        cairo_restore(cr);
    } else { // amulet
        Gen_Ring(cr, cx, cy - s * 0.18, s * 0.22, s * 0.03, {0.85, 0.7, 0.3}, 1);
        Gen_Sphere(cr, cx, cy + s * 0.1, s * 0.2, {0.9, 0.72, 0.25});
        Gen_Sphere(cr, cx, cy + s * 0.1, s * 0.09, {0.2, 0.8, 0.5});
    }
}

// Returns the index of the first list entry for which Gen_Has(name, entry) holds, or -1 when none
// does. Entries are tried in order, so an earlier entry wins when several match.
int Index_Of(const std::string& name, const char* const* list, int n) {
    for (int i = 0; i < n; ++i)
        if (Gen_Has(name, list[i])) return i;
    return -1;
}

// Glyph of modifier kind 0..9 in a 120-unit box centred on the origin (the pearl under it has
// a radius of about 26 there).
void Emblem_Glyph(cairo_t* cr, int kind, Gen_Rgb t) {
    // Clears any path left by the caller. Kinds 6 and 9, and any value without its own case, fall
    // to the default bomb; Gen_Emblem handles kind 6 before it gets here.
    cairo_new_path(cr);
    switch (kind) {
    case 0: // precision: cross hairs
        // A circle of radius 15 with four ticks from radius 7 to 25 at 0, 90, 180 and 270 degrees,
        // crossing the circle. Each move_to starts its own sub-path, so no parts are joined.
        cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
        for (int k = 0; k < 4; ++k) {
            double a = k * M_PI / 2;
            cairo_move_to(cr, 7 * std::cos(a), 7 * std::sin(a));
            cairo_line_to(cr, 25 * std::cos(a), 25 * std::sin(a));
        }
        Glow_Stroke(cr, 3, t);
        Gen_Glow(cr, 0, 0, 6, {1, 1, 1}, 1);
        break;
    case 1: // roll-back: a turning arrow
        // Goes counter-clockwise on screen, since cairo's y points down, through 270 degrees from
        // 0.15π to -1.35π. The chevron below sits at the arc's start, about (14.3, 7.3), with its
        // tip 9 units lower.
        cairo_arc_negative(cr, 0, 0, 16, M_PI * 0.15, -M_PI * 1.35);
        Glow_Stroke(cr, 3.4, t);
        cairo_new_path(cr);
        cairo_move_to(cr, 16 * std::cos(M_PI * 0.15) - 8, 16 * std::sin(M_PI * 0.15) - 2);
        cairo_line_to(cr, 16 * std::cos(M_PI * 0.15), 16 * std::sin(M_PI * 0.15) + 9);
        cairo_line_to(cr, 16 * std::cos(M_PI * 0.15) + 8, 16 * std::sin(M_PI * 0.15) - 3);
        Glow_Stroke(cr, 3.4, t);
        break;
    case 2: // stardust
        Gen_Star(cr, -6, -4, 16, 3.5, 4, 0, t, 0.9);
        Gen_Star(cr, -6, -4, 11, 2.5, 4, 0, {1, 1, 1}, 1);
        Gen_Star(cr, 12, 10, 9, 2.2, 4, 0.4, t, 0.9);
        Gen_Star(cr, 12, -14, 6, 1.6, 4, 0.2, {1, 1, 1}, 1);
        break;
    case 3: // freeze: snowflake
        // Six spokes 60 degrees apart, each 22 units long. Two 8-unit branches leave each spoke at
        // 12 units from the centre, turned 0.75 rad to either side.
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3, c = std::cos(a), s = std::sin(a);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 22 * c, 22 * s);
            for (int side = -1; side <= 1; side += 2) {
                double b = a + side * 0.75;
                cairo_move_to(cr, 12 * c, 12 * s);
                cairo_line_to(cr, 12 * c + 8 * std::cos(b), 12 * s + 8 * std::sin(b));
            }
        }
        Glow_Stroke(cr, 2.4, t);
        break;
    case 4: // flame orb
        // The large flame is only outlined; the small one, moved down, is filled as a pale core in
        // its lower part.
        Flame_Path(cr, 0, 2, 20);
        Glow_Stroke(cr, 2.8, t);
        Flame_Path(cr, 0, 8, 9);
        Gen_SetColor(cr, {1, 0.95, 0.6}, 0.9);
        cairo_fill(cr);
        break;
    case 5: // fireball: a comet
        // Three tail lines fan from a spread of 7 at x = -4 to a spread of 10 at x = -24, behind
        // the glowing head at (6, 0).
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, -4, k * 7);
            cairo_line_to(cr, -24, k * 10);
        }
        Glow_Stroke(cr, 2.4, t);
        Gen_Glow(cr, 6, 0, 16, t, 1);
        Gen_Glow(cr, 6, 0, 8, {1, 1, 0.85}, 1);
        break;
    case 7:
    case 8: // double and triple score: x2, x3
        // Two crossed strokes form the x, and the digit stands beside it at x = 9. One Glow_Stroke
        // draws all of them.
        cairo_move_to(cr, -20, -8);
        cairo_line_to(cr, -6, 8);
        cairo_move_to(cr, -6, -8);
        cairo_line_to(cr, -20, 8);
        Digit_Path(cr, 9, 0, 24, kind == 7 ? 2 : 3);
        Glow_Stroke(cr, 3.2, t);
        break;
    default: // area bomb: a round bomb with a lit fuse
        // Body of radius 13 at (-3, 4). The fuse starts near its top right at (6, -6), and the
        // spark star sits at the fuse's end, (16, -20).
        cairo_arc(cr, -3, 4, 13, 0, 2 * M_PI);
        Glow_Stroke(cr, 2.6, t);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, -6);
        cairo_curve_to(cr, 10, -14, 16, -14, 16, -20);
        Glow_Stroke(cr, 2, t);
        Gen_Star(cr, 17, -21, 9, 2, 4, 0.3, {1, 1, 0.8}, 1);
        break;
    }
}

// Ten links 36 degrees apart on a circle of radius 27.5 s, each laid along the tangent. Odd k are
// edge links, so flat and open links alternate. With r = 60 in Gen_Emblem, s is 1.875 and the
// circle's radius is about 51.6.
void Chain_Ring(cairo_t* cr, double cx, double cy, double s) {
    for (int k = 0; k < 10; ++k) {
        double a = k * M_PI / 5;
        Chain_Link(cr, cx + s * 27.5 * std::cos(a), cy + s * 27.5 * std::sin(a), s * 13, s * 8.5,
                   a + M_PI / 2, k % 2);
    }
}

// Draws a mod image once, at the frame centre. The two precision beam images are matched by name
// first; every other name is mapped through kinds to Gen_Emblem with a radius of half the frame
// width.
void Draw_Mod_Entry(const Manifest_Entry& e, Gen_Canvas& c) {
    static const char* const kinds[] = {"mod_precision.", "mod_reverse",  "mod_bomb.", "mod_pause",
                                        "mod_rev_clear",  "mod_fireball", "mod_chain", "mod_score2x",
                                        "mod_score3x",    "mod_bomb_zone"};
    cairo_t* cr = c.cr;
    double cx = e.frame_w / 2.0, cy = e.frame_h / 2.0;
    // Every radius derives from cx, so the aura scales with the frame, and the glow reaches the
    // frame's side edges.
    if (Gen_Has(e.name, "precision_circle")) { // light blend at the gun: a soft cyan aura
        Gen_Glow(cr, cx, cy, cx, {0.35, 0.75, 1}, 0.55);
        Gen_Ring(cr, cx, cy, cx * 0.62, 10, {0.4, 0.85, 1}, 0.25);
        Gen_Ring(cr, cx, cy, cx * 0.62, 2.5, {0.85, 1, 1}, 0.7);
        // Twelve sparkles sit every 30 degrees on the aura's ring. Both offsets use cx, so they
        // stay on a circle even in a frame that is not square.
        for (int k = 0; k < 12; ++k)
            Gen_Star(cr, cx + cx * 0.62 * std::cos(k * M_PI / 6), cy + cx * 0.62 * std::sin(k * M_PI / 6), 7,
                     1.5, 4, 0, {0.9, 1, 1}, 0.8);
        return;
    }
    if (Gen_Has(e.name, "precision_part")) { // one dot of the beam
        Gen_Glow(cr, cx, cy, cx, {0.5, 0.9, 1}, 1);
        Gen_Glow(cr, cx, cy, cx * 0.5, {1, 1, 1}, 1);
        return;
    }
    // Gets -1 when no entry matches; Gen_Emblem then uses tint 0 and the default glyph.
    int kind = Index_Of(e.name, kinds, 10);
    Gen_Emblem(cr, cx, cy, cx, kind);
}

// A coin turning about its vertical axis; `phase` 0..1 is one turn.
void Coin(cairo_t* cr, double cx, double cy, double r, double phase, Gen_Rgb c) {
    double turn = 2 * M_PI * phase, sx = std::cos(turn);
    // The face's width follows |cos| of the turn, kept at least 0.06 because a zero scale would
    // make cairo's matrix singular at phases 0.25 and 0.75. edge shifts the rim sideways: with r =
    // 20 at phase 0.25, w is 0.06 and edge is 3.2 to the right; at phase 0, edge is 0 and no rim
    // shows.
    double w = std::max(std::fabs(sx), 0.06), edge = r * 0.16 * std::sin(turn);
    Gen_Glow(cr, cx, cy, r * 1.2, Gen_Mix(c, {1, 1, 1}, 0.5), 0.25);
    // Six darkened copies of the face, stepped from edge down to edge / 6 and drawn farthest
    // first, build the rim's thickness. The face drawn next, at cx, covers the nearest copy.
    for (int i = 6; i >= 1; --i) { // the rim seen from the side
        cairo_save(cr);
        cairo_translate(cr, cx + edge * i / 6.0, cy);
        cairo_scale(cr, w, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        Gen_SetColor(cr, Gen_Mix(c, {0, 0, 0}, 0.45));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w, 1);
    // The gradient becomes the source while the scale is active, so it squashes along with the
    // face.
    cairo_pattern_t* p = cairo_pattern_create_linear(-r, -r, r, r);
    Gen_Rgb hi = Gen_Mix(c, {1, 1, 1}, 0.55), lo = Gen_Mix(c, {0, 0, 0}, 0.3);
    // The highlight stop swings between 0.1 and 0.9 twice per turn, so it always stays between the
    // 0 and 1 stops. At phase 0.125 it is 0.9.
    double glint = 0.5 + 0.4 * std::sin(turn * 2);
    cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(p, glint, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Gen_Ring(cr, 0, 0, r * 0.8, r * 0.09, Gen_Mix(c, {0, 0, 0}, 0.35), 0.9);
    // A darker star offset by (0.6, 0.8) under the bright one reads as an embossed shadow.
    Gen_Star(cr, 0.6, 0.8, r * 0.52, r * 0.22, 5, 0, Gen_Mix(c, {0, 0, 0}, 0.45), 0.8);
    Gen_Star(cr, 0, 0, r * 0.5, r * 0.21, 5, 0, Gen_Mix(c, {1, 1, 1}, 0.45), 1);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
}

// A cut gem of `sides` facets with a glint that sweeps across it.
void Gem(cairo_t* cr, double cx, double cy, double r, double phase, Gen_Rgb c, int sides) {
    Gen_Glow(cr, cx, cy, r * 1.6, c, 0.35 + 0.15 * std::sin(2 * M_PI * phase));
    std::vector<double> px, py;
    // Vertices start at the top and run clockwise on screen, stretched 8 percent taller than wide.
    for (int i = 0; i < sides; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / sides;
        px.push_back(cx + r * std::cos(a));
        py.push_back(cy + r * std::sin(a) * 1.08);
    }
    for (int i = 0; i < sides; ++i) { // outer facets, each lit by the turning light
        int j = (i + 1) % sides;
        // Each facet is the quad between an outer edge and the matching edge of the inner polygon
        // at 0.55 of the radius. lit peaks for the facet whose middle faces the light, which is at
        // the top at phase 0 and turns clockwise once per cycle; lit 0 gives the dark mix, lit 1
        // the light one.
        double a = (i + 0.5) * 2 * M_PI / sides, lit = 0.5 + 0.5 * std::cos(a - 2 * M_PI * phase);
        cairo_new_path(cr);
        cairo_move_to(cr, px[i], py[i]);
        cairo_line_to(cr, px[j], py[j]);
        cairo_line_to(cr, cx + (px[j] - cx) * 0.55, cy + (py[j] - cy) * 0.55);
        cairo_line_to(cr, cx + (px[i] - cx) * 0.55, cy + (py[i] - cy) * 0.55);
        cairo_close_path(cr);
        Gen_SetColor(cr, Gen_Mix(Gen_Mix(c, {0, 0, 0}, 0.45), Gen_Mix(c, {1, 1, 1}, 0.45), lit));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With no current point, cairo_line_to acts as move_to, so the first vertex opens the inner
    // table.
    for (int i = 0; i < sides; ++i)
        cairo_line_to(cr, cx + (px[i] - cx) * 0.55, cy + (py[i] - cy) * 0.55);
    cairo_close_path(cr);
    // The table's mix toward white swings between 0 and 0.4 and is brightest at phase 0.
    Gen_SetColor(cr, Gen_Mix(c, {1, 1, 1}, 0.2 + 0.2 * std::cos(2 * M_PI * phase)));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < sides; ++i)
        cairo_line_to(cr, px[i], py[i]);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, Gen_Mix(c, {0, 0, 0}, 0.6));
    cairo_stroke(cr);
    // g is zero for the whole second half of the cycle, so the glint star then has alpha 0 and
    // size 1. It peaks at phase 0.25.
    double g = std::max(0.0, std::sin(2 * M_PI * phase));
    Gen_Star(cr, cx - r * 0.35, cy - r * 0.4, r * 0.7 * g + 1, r * 0.08, 4, 0, {1, 1, 1}, 0.95 * g);
}

void Draw_Item(const Manifest_Entry& e, Gen_Canvas& c) {
    // The kind is the digit five characters from the end of the name, just before a four-character
    // suffix. Kinds 0..3 are coins in metal[kind]; any other value is a gem, and & 3 folds kind -
    // 4 into 0..3, so kind 5 gives the red hexagon.
    int kind = e.name[e.name.size() - 5] - '0';
    static const Gen_Rgb metal[4] = {
        {0.8, 0.48, 0.22}, {0.78, 0.8, 0.86}, {0.98, 0.78, 0.2}, {0.55, 0.85, 0.95}};
    static const Gen_Rgb gem[4] = {{0.1, 0.8, 0.35}, {0.92, 0.1, 0.22}, {0.15, 0.4, 1}, {0.7, 0.25, 0.95}};
    static const int sides[4] = {8, 6, 5, 7};
    // Each frame is drawn into its own cell around the fixed centre (26, 26), with the phase
    // advancing one step per frame.
    for (int f = 0; f < e.frames; ++f) {
        c.Cell(e, f);
        if (kind >= 0 && kind < 4)
            Coin(c.cr, 26, 26, 20, Phase(e, f), metal[kind]);
        else
            Gem(c.cr, 26, 26, 17, Phase(e, f), gem[(kind - 4) & 3], sides[(kind - 4) & 3]);
    }
}
} // namespace

void Gen_Emblem(cairo_t* cr, double cx, double cy, double r, int kind) {
    static const Gen_Rgb tint[10] = {{0.3, 0.85, 1}, {0.3, 1, 0.45}, {1, 0.85, 0.3},   {0.55, 0.8, 1},
                                     {1, 0.5, 0.1},  {1, 0.3, 0.08}, {0.7, 0.7, 0.75}, {1, 0.8, 0.2},
                                     {1, 0.6, 0.15}, {1, 0.25, 0.15}};
    // s maps the glyph's 120-unit box onto a diameter of 2 r: r = 60 gives s = 1, a glow of radius
    // 46 and a ring of radius 30. Kind 6, the chain, skips the tint, glow and ring, and draws in
    // the caller's coordinates at its own scale r / 32.
    double s = r / 60;
    if (kind == 6) return Chain_Ring(cr, cx, cy, r / 32);
    // Kinds outside 0..9, such as -1 for an unmatched name, take tint 0.
    Gen_Rgb t = tint[kind >= 0 && kind < 10 ? kind : 0];
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    Gen_Glow(cr, 0, 0, 46, t, 0.3);
    Gen_Ring(cr, 0, 0, 30, 2.5, t, 0.8);
    Emblem_Glyph(cr, kind, t);
    cairo_restore(cr);
}

void Gen_DrawPieces(const Manifest_Entry& e, Gen_Canvas& c) {
    static const char* const treasures[] = {"cauldron", "stone", "sword", "spear", "amulet"};
    // The markers are tested in order, so a name containing "/mods/" goes to the mods even if it
    // also matches a later marker. Names matching none of them are treasures, and "dlg_" treasures
    // go to Dialog_Treasure with the same index.
    if (Gen_Has(e.name, "/mods/")) return Draw_Mod_Entry(e, c);
    if (Gen_Has(e.name, "/pieces/")) {
        // The false result for a name that is not a pearl is dropped.
        Gen_DrawPearlEntry(e, c);
        return;
    }
    if (Gen_Has(e.name, "/items/")) return Draw_Item(e, c);
    int t = Index_Of(e.name, treasures, 5);
    if (Gen_Has(e.name, "dlg_")) return Dialog_Treasure(e, c, t);
    // Treasure takes the frame width as its size; a t of -1 draws the amulet.
    Treasure(c.cr, e.frame_w / 2.0, e.frame_h / 2.0, e.frame_w, t);
}
