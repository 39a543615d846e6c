// Art of the main menu's player, options and credits dialogs and their widgets: a dark blue
// page in a carved wooden frame with gold trim, grooves where the buttons, the list entries and
// the slider knobs sit, enamel buttons, a gold slider knob and a check box.
#include <cmath>
#include "tools/contentgen/gen_groups.h"
#include "tools/contentgen/gen_map.h"
#include "tools/contentgen/gen_raster.h"

namespace {
// Shared palette: kGold is the trim colour stroked over darker kInk outlines throughout, and
// kLabel colours the slider labels and icons.
const Gen_Rgb kGold = {0.86, 0.68, 0.3};
const Gen_Rgb kInk = {0.1, 0.06, 0.03};
const Gen_Rgb kLabel = {0.96, 0.86, 0.56};

// Fills the current path with a vertical gradient running from top at y0 to bottom at y1. It keeps
// the path (fill_preserve), so a caller can stroke the same outline next; callers that go on to
// build a new path must clear it first. The pattern is released right after use because
// cairo_set_source takes its own reference.
void Fill_Linear(cairo_t* cr, double y0, double y1, Gen_Rgb top, Gen_Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Wood grain: thin wavy darker lines across a band.
void Grain(cairo_t* cr, double w, double h, Gen_Rng& rng) {
    // Draws 60 lines over the whole w×h box, so the caller must clip. Each line gets a random row,
    // an amplitude of 1–3 px, a frequency of 0.01–0.03 rad per px, a phase and an opacity of
    // 0.1–0.3. It is sampled every 6 px, so the same rng sequence always gives the same grain.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 60; ++i) {
        double y = rng.Range(0, h), a = rng.Range(1, 3), k = rng.Range(0.01, 0.03), ph = rng.Range(0, 6);
        // Each line starts with an empty path, so its first cairo_line_to acts as a move_to and
        // the line does not join the previous one.
        cairo_new_path(cr);
        for (double x = 0; x <= w; x += 6)
            cairo_line_to(cr, x, y + a * std::sin(x * k + ph));
        Gen_SetColor(cr, {0.12, 0.06, 0.02}, rng.Range(0.1, 0.3));
        cairo_stroke(cr);
    }
}

// A gold corner ornament: a curl and a small gem.
void Corner(cairo_t* cr, double x, double y, double sx, double sy) {
    // Draws in a local frame where sx and sy of ±1 mirror one curl into any corner. Both quarter
    // curves are stroked wide in ink and then narrow in gold on the same preserved path, which
    // outlines the gold. The gem is placed after the restore, so its centre is mirrored by hand:
    // for sx = -1 it sits 8 px left of x.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 30);
    cairo_curve_to(cr, 0, 10, 10, 0, 30, 0);
    cairo_move_to(cr, 6, 22);
    cairo_curve_to(cr, 6, 12, 12, 6, 22, 6);
    cairo_set_line_width(cr, 2.4);
    Gen_SetColor(cr, kInk, 0.6);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    Gen_SetColor(cr, kGold);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gen_Sphere(cr, x + sx * 8, y + sy * 8, 4, {0.8, 0.12, 0.15});
}
} // namespace

// The layers are painted in order, each over the last. First the wooden frame with its grain,
// outer outline and a bevel 3 px in. Then the page, inset by frame = 16 with radius r - 8 = 14,
// with its rings and glow, then its edge lines, and the corners last so they sit on top.
void Map_DialogFrame(cairo_t* cr, double w, double h, Gen_Rng& rng) {
    const double r = 22, frame = 16;
    // The 2 px margin keeps the 3 px outline stroke, which is centred on the path and reaches 1.5
    // px outward, inside the canvas.
    Gen_RoundRectPath(cr, 2, 2, w - 4, h - 4, r);
    Fill_Linear(cr, 0, h, {0.45, 0.27, 0.13}, {0.26, 0.14, 0.06});
    // Fill_Linear left the frame path in place; it is cleared so the clip path built next does not
    // also contain it.
    cairo_new_path(cr);
    // The save/restore pair limits the clip to the grain, so the outline strokes after it are not
    // cut at the frame edge.
    cairo_save(cr);
    Gen_RoundRectPath(cr, 2, 2, w - 4, h - 4, r);
    cairo_clip(cr);
    Grain(cr, w, h, rng);
    cairo_restore(cr);
    Gen_RoundRectPath(cr, 2, 2, w - 4, h - 4, r);
    cairo_set_line_width(cr, 3);
    Gen_SetColor(cr, kInk);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, 5, 5, w - 10, h - 10, r - 3);
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, {0.8, 0.55, 0.3}, 0.6);
    cairo_stroke(cr);
    // The page: deep blue lit from the top, with a faint pattern of rings like pearls.
    Gen_RoundRectPath(cr, frame, frame, w - 2 * frame, h - 2 * frame, r - 8);
    Fill_Linear(cr, frame, h - frame, {0.16, 0.27, 0.44}, {0.05, 0.09, 0.19});
    cairo_new_path(cr);
    cairo_save(cr);
    Gen_RoundRectPath(cr, frame, frame, w - 2 * frame, h - 2 * frame, r - 8);
    cairo_clip(cr);
    // Rings are laid on a 28 px grid, and every odd row is shifted by 14 px to stagger them. For
    // example, y = 30 gives 30/28 = 1, an odd row, so x starts at 44; y = 58 gives row 2, so x
    // starts at 30. The loops run to w and h, and the clip trims whatever lies past the page.
    for (double y = frame + 14; y < h; y += 28)
        for (double x = frame + 14 + (static_cast<int>(y) / 28 % 2) * 14; x < w; x += 28)
            Gen_Ring(cr, x, y, 6, 1, {0.5, 0.7, 1}, 0.05);
    // The glow is set at the middle of the page's top edge; the clip cuts off what falls above it,
    // leaving light spreading down from the top.
    Gen_Glow(cr, w / 2, frame, w * 0.6, {0.5, 0.7, 1}, 0.18);
    cairo_restore(cr);
    Gen_RoundRectPath(cr, frame, frame, w - 2 * frame, h - 2 * frame, r - 8);
    cairo_set_line_width(cr, 4);
    Gen_SetColor(cr, kInk, 0.8);
    cairo_stroke(cr);
    // This gold line lies 1 px outside the page edge, on the outer half of the 4 px ink stroke.
    // Its radius grows by one so the corners stay concentric.
    Gen_RoundRectPath(cr, frame - 1, frame - 1, w - 2 * frame + 2, h - 2 * frame + 2, r - 7);
    cairo_set_line_width(cr, 2);
    Gen_SetColor(cr, kGold);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, frame + 3, frame + 3, w - 2 * frame - 6, h - 2 * frame - 6, r - 10);
    cairo_set_line_width(cr, 0.8);
    Gen_SetColor(cr, kGold, 0.5);
    cairo_stroke(cr);
    // The corners sit 4 px inside each page corner, with the signs of sx and sy mirroring the curl
    // to match.
    Corner(cr, frame + 4, frame + 4, 1, 1);
    Corner(cr, w - frame - 4, frame + 4, -1, 1);
    Corner(cr, frame + 4, h - frame - 4, 1, -1);
    Corner(cr, w - frame - 4, h - frame - 4, -1, -1);
}

void Map_Recess(cairo_t* cr, double x, double y, double w, double h, double r) {
    Gen_RoundRectPath(cr, x, y, w, h, r);
    Fill_Linear(cr, y, y + h, {0.02, 0.03, 0.07}, {0.1, 0.14, 0.24});
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, {0.5, 0.65, 0.9}, 0.35);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, x + 1, y + 1, w - 2, h - 2, r - 1);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, {0, 0, 0}, 0.5);
    cairo_stroke(cr);
}

namespace {
// A title plaque across the top of a dialog.
void Title(cairo_t* cr, double w, const std::string& text) {
    double pw = 220, x = (w - pw) / 2;
    Gen_RoundRectPath(cr, x, 4, pw, 44, 14);
    Fill_Linear(cr, 4, 48, {0.55, 0.34, 0.16}, {0.3, 0.16, 0.06});
    cairo_set_line_width(cr, 2.5);
    Gen_SetColor(cr, kInk);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, x + 4, 8, pw - 8, 36, 11);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, kGold);
    cairo_stroke(cr);
    Map_Text(cr, 1, 28, w / 2, 36, text, {1, 0.86, 0.45});
}

// A groove for a slider with a label above it and its icon beside it.
void Slider_Groove(cairo_t* cr, double knob_x, double knob_y, const std::string& label, int icon) {
    // All positions derive from the knob's top-left corner. 27.5 is the centre Knob uses in its
    // own frame, so the track row y and its left end x0 pass through the knob centre. For a knob
    // at (91, 129): y = 156.5, x0 = 118.5 and x1 = 319.5. The groove extends 8 px past each end
    // and is 12 px tall with radius 6.
    double y = knob_y + 27.5, x0 = knob_x + 27.5, x1 = x0 + 201;
    Map_Text(cr, 0, 17, (x0 + x1) / 2, knob_y + 2, label, kLabel, 2);
    Gen_RoundRectPath(cr, x0 - 8, y - 6, x1 - x0 + 16, 12, 6);
    Fill_Linear(cr, y - 6, y + 6, {0.02, 0.02, 0.05}, {0.15, 0.2, 0.32});
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, kGold, 0.8);
    cairo_stroke(cr);
    // The 11 ticks are spaced 20.1 px apart, so tick 10 lands exactly on x1 (10 × 20.1 = 201). All
    // of them are stroked in one path.
    for (int k = 0; k <= 10; ++k) { // ticks, taller at the ends and the middle
        double x = x0 + k * 20.1, t = k % 5 == 0 ? 6 : 3;
        cairo_move_to(cr, x, y + 9);
        cairo_line_to(cr, x, y + 9 + t);
    }
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, kGold, 0.7);
    cairo_stroke(cr);
    // The icon is centred 52 px past the track's right end on the same row; the first slider puts
    // it at (371.5, 156.5).
    double ix = x1 + 52, iy = y;
    Gen_Glow(cr, ix, iy, 20, {0.5, 0.7, 1}, 0.2);
    Gen_SetColor(cr, kLabel);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (icon == 0) { // music: two beamed notes
        // Each note head is a circle stretched 1.3× wide inside save/restore. The path survives
        // the restore, so both heads are filled together.
        cairo_save(cr);
        cairo_translate(cr, ix - 8, iy + 7);
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, ix + 8, iy + 4);
        cairo_scale(cr, 1.3, 1);
        cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        // One open stroke draws both stems and the slanted beam joining them, running from the
        // left head up, across and down to the right head.
        cairo_move_to(cr, ix - 4, iy + 7);
        cairo_line_to(cr, ix - 4, iy - 11);
        cairo_line_to(cr, ix + 12, iy - 14);
        cairo_line_to(cr, ix + 12, iy + 4);
        cairo_stroke(cr);
    } else if (icon == 1) { // effects: a speaker
        cairo_move_to(cr, ix - 12, iy - 4);
        cairo_line_to(cr, ix - 6, iy - 4);
        cairo_line_to(cr, ix + 1, iy - 10);
        cairo_line_to(cr, ix + 1, iy + 10);
        cairo_line_to(cr, ix - 6, iy + 4);
        cairo_line_to(cr, ix - 12, iy + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Two sound arcs of radius 9.5 and 14 span ±0.8 rad in front of the speaker. Each starts a
        // new path, so no line joins it to the previous point.
        for (int k = 1; k <= 2; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, ix + 1, iy, 5 + k * 4.5, -0.8, 0.8);
            cairo_stroke(cr);
        }
    } else { // ambience: a bird over waves
        cairo_move_to(cr, ix - 10, iy - 6);
        cairo_curve_to(cr, ix - 6, iy - 12, ix - 2, iy - 10, ix, iy - 5);
        cairo_curve_to(cr, ix + 2, iy - 10, ix + 6, iy - 12, ix + 10, iy - 6);
        cairo_stroke(cr);
        for (int k = 0; k < 2; ++k) {
            cairo_new_path(cr);
            // Two waves 6 px apart are each sampled every pixel from -12 to 12 around the icon
            // centre.
            for (double x = -12; x <= 12; x += 1)
                cairo_line_to(cr, ix + x, iy + 5 + k * 6 + 2 * std::sin(x * 0.5));
            cairo_stroke(cr);
        }
    }
}

// The fixed seed gives the same grain on every run. Ten entry slots are laid out in two columns of
// five, at x 43 or 274, with rows 59 px apart from y 78; s = 7 lands in the right column at y =
// 196. Each slot gets a pearl 14 px to its left at its vertical middle (y + 24.5), and the colour
// cycles every six entries, so s = 0 and s = 6 match.
void Players_Bg(cairo_t* cr, double w, double h) {
    Gen_Rng rng("dlg_players_bg");
    Map_DialogFrame(cr, w, h, rng);
    Title(cr, w, "Players");
    for (int s = 0; s < 10; ++s) {
        double x = s < 5 ? 43 : 274, y = 78 + 59 * (s % 5);
        Map_Recess(cr, x - 3, y - 3, 209, 55, 16);
        Gen_Sphere(cr, x - 14, y + 24.5, 5, Gen_PearlColor(s % 6));
    }
    // Each pair is the top-left corner of a button; its slot is drawn 3 px outside it.
    const double buttons[3][2] = {{273, 396}, {70, 396}, {172, 450}};
    for (const auto& b : buttons)
        Map_Recess(cr, b[0] - 3, b[1] - 3, 182, 55, 16);
}

// The slider grooves take the knobs' top-left corners, and the three button slots are stacked 52
// px apart.
void Options_Bg(cairo_t* cr, double w, double h) {
    Gen_Rng rng("dlg_options_bg");
    Map_DialogFrame(cr, w, h, rng);
    Title(cr, w, "Options");
    Slider_Groove(cr, 91, 129, "Music", 0);
    Slider_Groove(cr, 91, 197, "Sound effects", 1);
    Slider_Groove(cr, 91, 264, "Ambience", 2);
    const double buttons[3][2] = {{140, 325}, {140, 377}, {140, 429}};
    for (const auto& b : buttons)
        Map_Recess(cr, b[0] - 3, b[1] - 3, 182, 55, 16);
    Map_Recess(cr, 109, 330, 40, 40, 8);
    // Round slots for the two small round buttons are centred at (x + 31, 402) with radius 33, so
    // they span y 369–435. The gradient covers exactly that span and the rim matches Map_Recess,
    // so the round slots look like the square ones.
    for (double x : {68.0, 326.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + 31, 371 + 31, 33, 0, 2 * M_PI);
        Fill_Linear(cr, 371 - 2, 371 + 64, {0.02, 0.03, 0.07}, {0.1, 0.14, 0.24});
        cairo_set_line_width(cr, 1.2);
        Gen_SetColor(cr, {0.5, 0.65, 0.9}, 0.35);
        cairo_stroke(cr);
    }
}

// The studio's badge: a gold ribbon threaded with the six pearls, kept in the top band of the
// credits page (the title is written below it).
void Studio_Logo(cairo_t* cr) {
    // All coordinates are fixed rather than scaled to the canvas. The six pearls are spaced 23.2
    // px apart from x = 48, so the last one sits at x = 164, inside the ribbon's span of 26–186.
    Gen_RoundRectPath(cr, 26, 22, 160, 30, 15);
    Fill_Linear(cr, 22, 52, {0.6, 0.38, 0.14}, {0.32, 0.17, 0.05});
    cairo_set_line_width(cr, 2);
    Gen_SetColor(cr, kInk);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, 29, 25, 154, 24, 12);
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, kGold);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k)
        Gen_Pearl(cr, 48 + k * 23.2, 37, 9, k, k / 6.0);
}

// The inner panel is inset 40 px at each side and runs from y 130 to h - 100. Its gradient uses
// the same range, and one button slot sits below it.
void Credits_Bg(cairo_t* cr, double w, double h) {
    Gen_Rng rng("dlg_credits_bg");
    Map_DialogFrame(cr, w, h, rng);
    Gen_RoundRectPath(cr, 40, 130, w - 80, h - 230, 14);
    Fill_Linear(cr, 130, h - 100, {0.04, 0.07, 0.15}, {0.08, 0.12, 0.22});
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, kGold, 0.5);
    cairo_stroke(cr);
    Map_Recess(cr, 119, 432, 182, 55, 16);
}

// Enamel push button (the large and small option buttons and the player entries).
void Enamel(cairo_t* cr, double w, double h, const std::string& state, bool round) {
    // Any state string other than "hovered" or "pressed" gets the resting look. Pressed grows the
    // inset from 2 to 3, shrinking the face by 1 px per side, and darkens the face, its top
    // highlight and its gloss. With round set, the radius is half the shorter side minus the
    // inset: a 62×62 button gets r = 29, or 28 when pressed.
    bool hot = state == "hovered", down = state == "pressed";
    double inset = down ? 3 : 2, r = round ? std::min(w, h) / 2 - inset : 15;
    Gen_Rgb face = down  ? Gen_Rgb{0.07, 0.15, 0.3}
                   : hot ? Gen_Rgb{0.18, 0.38, 0.64}
                         : Gen_Rgb{0.11, 0.25, 0.48};
    // The hover glow is painted first, so the button covers its middle and only a halo shows round
    // the edge.
    if (hot) Gen_Glow(cr, w / 2, h / 2, std::max(w, h) * 0.6, {1, 0.9, 0.5}, 0.25);
    Gen_RoundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    Fill_Linear(cr, inset, h - inset, Gen_Mix(face, {1, 1, 1}, down ? 0.03 : 0.18),
                Gen_Mix(face, {0, 0, 0}, 0.5));
    cairo_set_line_width(cr, 3);
    Gen_SetColor(cr, kInk);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, inset + 1.5, inset + 1.5, w - 2 * inset - 3, h - 2 * inset - 3, r - 1.5);
    cairo_set_line_width(cr, 1.8);
    Gen_SetColor(cr, hot ? Gen_Rgb{1, 0.9, 0.55} : kGold);
    cairo_stroke(cr);
    // Gloss over the upper half.
    cairo_save(cr);
    // The gloss is a white-to-clear gradient over the top 45% of the face, inset 4 px at the sides
    // and 3 px at the top.
    Gen_RoundRectPath(cr, inset + 4, inset + 3, w - 2 * inset - 8, (h - 2 * inset) * 0.45, r - 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, inset + 3, 0, inset + 3 + (h - 2 * inset) * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, down ? 0.05 : 0.16);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The chosen player's marker, drawn over its entry and its name: a glowing gold frame
// round the button with a star at each end, open in the middle so the name shows through.
void Selected_Frame(cairo_t* cr, double w, double h) {
    const double inset = 2, r = 15;
    // The same path is stroked four times, at widths 8, 6, 4 and 2 with opacity 0.09, 0.18, 0.27
    // and 0.36. Painting widest first stacks the strokes so brightness builds toward the line.
    for (int k = 4; k >= 1; --k) { // soft halo, widest and faintest first
        Gen_RoundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
        cairo_set_line_width(cr, 2.0 * k);
        Gen_SetColor(cr, {1, 0.85, 0.4}, 0.09 * (5 - k));
        cairo_stroke(cr);
    }
    // This line uses the same inset and radius as Enamel's gold trim on a non-round, unpressed
    // button, so it covers that trim exactly. Nothing is filled.
    Gen_RoundRectPath(cr, inset + 1.5, inset + 1.5, w - 2 * inset - 3, h - 2 * inset - 3, r - 1.5);
    cairo_set_line_width(cr, 2.2);
    Gen_SetColor(cr, {1, 0.92, 0.6});
    cairo_stroke(cr);
    for (double x : {14.0, w - 14})
        Gen_Star(cr, x, h / 2, 6, 2.4, 4, 0, {1, 0.95, 0.6}, 0.95);
}

void Knob(cairo_t* cr, const std::string& state) {
    bool hot = state == "hovered", down = state == "pressed";
    // c is the knob centre that Slider_Groove assumes. A press shifts it 0.7 px down and right,
    // and the offset dark glow acts as a drop shadow.
    double c = 27.5 + (down ? 0.7 : 0);
    if (hot) Gen_Glow(cr, c, c, 27, {1, 0.95, 0.6}, 0.6);
    Gen_Glow(cr, c + 2, c + 3, 20, {0, 0, 0}, 0.55);
    // An ink disc of radius 16 under the 14.8 px sphere leaves a thin dark outline round the gold.
    cairo_arc(cr, c, c, 16, 0, 2 * M_PI);
    Gen_SetColor(cr, kInk);
    cairo_fill(cr);
    Gen_Sphere(cr, c, c, 14.8, hot ? Gen_Rgb{1, 0.84, 0.4} : down ? Gen_Rgb{0.7, 0.5, 0.18} : kGold);
    // Twelve notches are placed every 30° between radius 11.5 and 14.3 and stroked together in one
    // path.
    for (int k = 0; k < 12; ++k) { // milled rim
        double a = k * M_PI / 6;
        cairo_move_to(cr, c + 11.5 * std::cos(a), c + 11.5 * std::sin(a));
        cairo_line_to(cr, c + 14.3 * std::cos(a), c + 14.3 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.2);
    Gen_SetColor(cr, {0.35, 0.2, 0.05}, 0.7);
    cairo_stroke(cr);
    Gen_Sphere(cr, c, c, 7.5, down ? Gen_Rgb{0.5, 0.06, 0.1} : Gen_Rgb{0.85, 0.12, 0.18});
}

void Check(cairo_t* cr, bool checked) {
    Gen_RoundRectPath(cr, 3, 3, 28, 28, 6);
    Fill_Linear(cr, 3, 31, {0.05, 0.07, 0.14}, {0.18, 0.24, 0.38});
    cairo_set_line_width(cr, 2.5);
    Gen_SetColor(cr, kInk);
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, 4.5, 4.5, 25, 25, 5);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, kGold);
    cairo_stroke(cr);
    // Any state other than "checked" stops here and leaves an empty box.
    if (!checked) return;
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 17);
    cairo_line_to(cr, 14.5, 24);
    cairo_line_to(cr, 27, 7);
    // The tick is stroked twice on a preserved path, 6 px dark and then 3.6 px green, with round
    // caps and joins so the outline wraps its ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    Gen_SetColor(cr, kInk, 0.8);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.6);
    Gen_SetColor(cr, {0.45, 0.95, 0.35});
    cairo_stroke(cr);
}
} // namespace

// Tests the entry name against each pattern in order, and the first match draws the art and
// returns true; false means the name matched none of them. A name containing btn_players_selected
// also contains btn_players_, so the selected test must come before the plain entry. The state
// from Gen_StateOf is compared to "hovered", "pressed" and "checked" in the drawers.
bool Map_DrawDialogArt(const Manifest_Entry& e, Gen_Canvas& c) {
    cairo_t* cr = c.cr;
    double w = e.frame_w, h = e.frame_h;
    std::string state = Gen_StateOf(e.name);
    if (Gen_Has(e.name, "dlg_players_bg")) return Players_Bg(cr, w, h), true;
    if (Gen_Has(e.name, "dlg_options_bg")) return Options_Bg(cr, w, h), true;
    if (Gen_Has(e.name, "dlg_credits_bg")) return Credits_Bg(cr, w, h), true;
    if (Gen_Has(e.name, "dlg_credits\\studio_logo")) return Studio_Logo(cr), true;
    if (Gen_Has(e.name, "dlg_options\\btn_large_")) return Enamel(cr, w, h, state, false), true;
    if (Gen_Has(e.name, "dlg_options\\btn_small_")) return Enamel(cr, w, h, state, true), true;
    if (Gen_Has(e.name, "dlg_options\\btn_cursor_")) return Knob(cr, state), true;
    if (Gen_Has(e.name, "dlg_options\\btn_check_")) return Check(cr, state == "checked"), true;
    if (Gen_Has(e.name, "dlg_players\\btn_players_selected")) return Selected_Frame(cr, w, h), true;
    if (Gen_Has(e.name, "dlg_players\\btn_players_")) return Enamel(cr, w, h, state, false), true;
    return false;
}
