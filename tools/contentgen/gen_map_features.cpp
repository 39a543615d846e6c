// Features of the five lands on the level-choose map: woods in the meadows, rocks, a ship and
// a compass rose at sea, snowy mountains and pines in the north, a smoking volcano and crags in
// the south, crystal clusters and golden obelisks in the east. They keep clear of the roads,
// the cities and the treasures' places and are drawn back to front.
#include <algorithm>
#include <cmath>
#include "tools/contentgen/gen_map.h"
#include "tools/contentgen/gen_raster.h"

namespace {
// Each kind has one drawer, chosen in Map_DrawFeatures.
enum Kind { TREE, PINE, PEAK, CRAG, CRYSTAL, OBELISK, ROCK };

struct Feature {
    double x, y, s; // foot point and size
    Kind kind;
    // tone comes from rng.Int(0, 11) and is reduced mod 3 by Tree and mod 4 by Crystal. land is
    // the index of the dominant land share, and land 3 gives peaks the fire look.
    int tone, land;
};

// Places kept clear: the cities and the treasures shown on the map when they are won.
bool Reserved(double x, double y, double r) {
    // Each row holds a centre x, y and a radius. The entry at (465, 365, 48) covers the volcano,
    // and (70, 515, 40) covers the compass drawn at that point; moving either drawing means moving
    // its row.
    static const double spots[][3] = {{190, 198, 30}, {320, 190, 28}, {495, 336, 28}, {555, 245, 28},
                                      {213, 340, 26}, {431, 199, 26}, {456, 405, 26}, {622, 254, 26},
                                      {687, 401, 26}, {465, 365, 48}, {70, 515, 40}};
    for (const auto& s : spots)
        if (std::hypot(s[0] - x, s[1] - y) < s[2] + r) return true;
    return false;
}

void Tree(cairo_t* cr, double x, double y, double s, int tone) {
    static const Gen_Rgb leaf[3] = {{0.16, 0.38, 0.12}, {0.22, 0.45, 0.14}, {0.3, 0.5, 0.12}};
    // The glow is offset right and down as a shadow, then comes the trunk, 0.6 s tall up from the
    // foot. The crown is a dark disc behind three spheres, with the top sphere tinted toward
    // yellow-green as if lit.
    Gen_Glow(cr, x + s * 0.5, y + s * 0.1, s * 1.3, {0, 0.05, 0}, 0.5);
    cairo_rectangle(cr, x - s * 0.12, y - s * 0.6, s * 0.24, s * 0.6);
    Gen_SetColor(cr, {0.3, 0.18, 0.08});
    cairo_fill(cr);
    Gen_Rgb c = leaf[tone % 3];
    cairo_arc(cr, x, y - s * 1.05, s * 0.9, 0, 2 * M_PI);
    Gen_SetColor(cr, Gen_Mix(c, {0, 0, 0}, 0.55));
    cairo_fill(cr);
    Gen_Sphere(cr, x - s * 0.25, y - s * 0.95, s * 0.6, c);
    Gen_Sphere(cr, x + s * 0.3, y - s * 0.9, s * 0.55, Gen_Mix(c, {0, 0, 0}, 0.15));
    Gen_Sphere(cr, x, y - s * 1.35, s * 0.6, Gen_Mix(c, {0.6, 0.8, 0.2}, 0.2));
}

void Pine(cairo_t* cr, double x, double y, double s) {
    Gen_Glow(cr, x + s * 0.6, y, s * 1.1, {0.1, 0.15, 0.35}, 0.35);
    // Tiers are drawn top first, so each lower, wider tier overlaps the one above. Tier k = 0
    // spans y - 1.9 s to y - 0.75 s with half-width 0.45 s; tier 2 spans y - 1.0 s to y - 0.05 s
    // with half-width 0.85 s. Each tier gets a snow wedge on its left half, and the trunk is
    // painted last over the lowest tier's base.
    for (int k = 0; k < 3; ++k) {
        double top = y - s * (1.9 - k * 0.45), bot = y - s * (0.75 - k * 0.35), half = s * (0.45 + k * 0.2);
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bot);
        cairo_line_to(cr, x - half, bot);
        cairo_close_path(cr);
        Gen_SetColor(cr, {0.08, 0.26, 0.2});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x - half * 0.2, bot - s * 0.08);
        cairo_line_to(cr, x - half, bot);
        cairo_close_path(cr);
        Gen_SetColor(cr, {0.92, 0.96, 1}, 0.9);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.4, s * 0.16, s * 0.4);
    Gen_SetColor(cr, {0.25, 0.15, 0.1});
    cairo_fill(cr);
}

// A mountain: a lit west face and a shaded east face under a snow cap (snow covers the whole
// peak in the north; in the south the rock is black and the cap glows).
void Peak(cairo_t* cr, double x, double y, double s, bool fire, Gen_Rng& rng) {
    // lean shifts the summit by up to ±0.15 s. The whole triangle, 2 s wide and 1.1 s tall, is
    // filled dark first; the lit west part, from the left base over the summit down to a point
    // right of centre, is then painted over it.
    double top = y - s * 1.1, lean = rng.Range(-0.15, 0.15) * s;
    Gen_Rgb lit = fire ? Gen_Rgb{0.36, 0.3, 0.28} : Gen_Rgb{0.62, 0.66, 0.74};
    Gen_Rgb dark = fire ? Gen_Rgb{0.12, 0.09, 0.09} : Gen_Rgb{0.34, 0.4, 0.52};
    Gen_Glow(cr, x + s * 0.5, y, s * 0.9, {0, 0, 0.05}, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + lean, top);
    cairo_line_to(cr, x + s, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, dark);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + lean, top);
    cairo_line_to(cr, x + lean * 0.3 + s * 0.1, y - s * 0.3);
    cairo_line_to(cr, x - s * 0.2, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, lit);
    cairo_fill(cr);
    // The cap: a jagged snow line a third of the way down.
    double cap = 0.38;
    cairo_new_path(cr);
    cairo_move_to(cr, x + lean, top);
    cairo_line_to(cr, x + lean + s * cap, top + s * 1.1 * cap);
    for (int k = 0; k <= 4; ++k) {
        double t = 1 - k / 4.0, px = x + lean + (t * 2 - 1) * s * cap;
        cairo_line_to(cr, px, top + s * 1.1 * cap * (k % 2 ? 0.75 : 1.05));
    }
    cairo_close_path(cr);
    Gen_SetColor(cr, fire ? Gen_Rgb{0.95, 0.4, 0.08} : Gen_Rgb{0.98, 0.99, 1}, fire ? 0.8 : 1);
    cairo_fill(cr);
    // Only the two slopes are stroked; without close_path the base is left unlined, and the round
    // join softens the summit.
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + lean, top);
    cairo_line_to(cr, x + s, y);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Gen_SetColor(cr, {0.1, 0.08, 0.1}, 0.6);
    cairo_stroke(cr);
}

void Crystal(cairo_t* cr, double x, double y, double s, int tone, Gen_Rng& rng) {
    static const Gen_Rgb gems[4] = {{0.9, 0.12, 0.25}, {0.1, 0.75, 0.4}, {0.2, 0.45, 1}, {0.7, 0.25, 0.95}};
    Gen_Rgb g = gems[tone % 4];
    Gen_Glow(cr, x, y - s * 0.5, s * 1.6, Gen_Mix(g, {1, 1, 1}, 0.4), 0.35);
    Gen_Glow(cr, x + s * 0.4, y + 1, s * 0.9, {0.3, 0.15, 0}, 0.4);
    // The three prisms fan out at -0.45, 0 and 0.45 rad, each jittered by up to ±0.1, with feet
    // 0.3 s apart. The middle one is 1.6 s long and the sides 1.0 s. Each is drawn in a frame
    // rotated about its own foot, then its left half is refilled lighter. These draws use the
    // shared rng after Collect has finished, so they do not change which features exist.
    for (int k = 0; k < 3; ++k) {
        double a = (k - 1) * 0.45 + rng.Range(-0.1, 0.1), len = s * (k == 1 ? 1.6 : 1.0), w = s * 0.28;
        cairo_save(cr);
        cairo_translate(cr, x + (k - 1) * s * 0.3, y);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -len * 0.75);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, w, -len * 0.75);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
        Gen_SetColor(cr, Gen_Mix(g, {0, 0, 0}, 0.35));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        Gen_SetColor(cr, Gen_Mix(g, {0, 0, 0}, 0.7));
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -len * 0.75);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        Gen_SetColor(cr, Gen_Mix(g, {1, 1, 1}, 0.35));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Gen_Star(cr, x - s * 0.2, y - s * 1.3, s * 0.5, s * 0.1, 4, 0, {1, 1, 1}, 0.9);
}

void Obelisk(cairo_t* cr, double x, double y, double s) {
    Gen_Glow(cr, x + s * 0.6, y, s * 0.9, {0.3, 0.12, 0}, 0.45);
    // The shaft is 0.6 s wide at the base, narrows to 0.7 of that at height h, and ends in a tip w
    // above. The left half is refilled light, and a red gem caps the tip.
    double w = s * 0.3, h = s * 2.2;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x - w * 0.7, y - h);
    cairo_line_to(cr, x, y - h - w);
    cairo_line_to(cr, x + w * 0.7, y - h);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.62, 0.38, 0.08});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x - w * 0.7, y - h);
    cairo_line_to(cr, x, y - h - w);
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, {1, 0.88, 0.45});
    cairo_fill(cr);
    Gen_Sphere(cr, x, y - h - w - 1, w * 0.6, {0.95, 0.2, 0.3});
}

void Crag(cairo_t* cr, double x, double y, double s) {
    Gen_Glow(cr, x, y - s * 0.2, s * 1.4, {1, 0.35, 0.05}, 0.25);
    // The outline has two points, at 0.9 s and 1.3 s. It is filled near-black with an orange rim
    // on the preserved path, then a grey crack runs from each point down to the base.
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x - s * 0.5, y - s * 0.9);
    cairo_line_to(cr, x - s * 0.1, y - s * 0.6);
    cairo_line_to(cr, x + s * 0.3, y - s * 1.3);
    cairo_line_to(cr, x + s, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.1, 0.07, 0.07});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    Gen_SetColor(cr, {0.9, 0.35, 0.05}, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, x - s * 0.5, y - s * 0.9);
    cairo_line_to(cr, x - s * 0.7, y);
    cairo_move_to(cr, x + s * 0.3, y - s * 1.3);
    cairo_line_to(cr, x + s * 0.05, y);
    Gen_SetColor(cr, {0.4, 0.33, 0.3}, 0.8);
    cairo_stroke(cr);
}

// A rock standing out of the sea, foam round its foot.
void Sea_Rock(cairo_t* cr, double x, double y, double s) {
    // The foam is a unit circle scaled to radii 1.6 s by 0.6 s and centred 0.3 s below the foot,
    // so it spreads round the rock's base.
    cairo_save(cr);
    cairo_translate(cr, x, y + s * 0.3);
    cairo_scale(cr, 1.6, 0.6);
    cairo_arc(cr, 0, 0, s, 0, 2 * M_PI);
    cairo_restore(cr);
    Gen_SetColor(cr, {0.95, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 1.2, y + s * 0.3);
    cairo_line_to(cr, x - s * 0.6, y - s * 0.7);
    cairo_line_to(cr, x + s * 0.1, y - s);
    cairo_line_to(cr, x + s * 0.9, y - s * 0.3);
    cairo_line_to(cr, x + s * 1.2, y + s * 0.3);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.3, 0.3, 0.32});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 1.2, y + s * 0.3);
    cairo_line_to(cr, x - s * 0.6, y - s * 0.7);
    cairo_line_to(cr, x + s * 0.1, y - s);
    cairo_line_to(cr, x, y + s * 0.3);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.62, 0.6, 0.56});
    cairo_fill(cr);
}

void Volcano(cairo_t* cr) {
    // The volcano has a fixed place and is not one of the collected features. Its cone is 104 px
    // wide at the base and 22 px wide at a rim 52 px up, shaded by a horizontal gradient from a
    // lit west side to a dark east side.
    const double x = 465, y = 392;
    Gen_Glow(cr, x, y - 10, 70, {1, 0.35, 0.05}, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 52, y);
    cairo_curve_to(cr, x - 30, y - 10, x - 16, y - 40, x - 11, y - 52);
    cairo_line_to(cr, x + 11, y - 52);
    cairo_curve_to(cr, x + 16, y - 40, x + 30, y - 10, x + 52, y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - 50, 0, x + 50, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.34, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.26, 0.2, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.05, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    Gen_SetColor(cr, {0.06, 0.03, 0.03});
    cairo_stroke(cr);
    // Lava welling over the rim and running down the flanks.
    const double flows[3][3] = {{-6, -22, 34}, {3, 8, 46}, {8, 28, 30}};
    for (const auto& fl : flows) {
        cairo_move_to(cr, x + fl[0], y - 51);
        cairo_curve_to(cr, x + fl[0] + fl[1] * 0.3, y - 38, x + fl[1] * 0.8, y - 20, x + fl[1],
                       y - 52 + fl[2]);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4.5);
        Gen_SetColor(cr, {0.85, 0.22, 0.02}, 0.9);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2);
        Gen_SetColor(cr, {1, 0.8, 0.3});
        cairo_stroke(cr);
    }
    // The crater mouth is an ellipse 11 px wide and 3.85 px tall, set on the rim.
    cairo_save(cr);
    cairo_translate(cr, x, y - 52);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
    cairo_restore(cr);
    Gen_SetColor(cr, {1, 0.7, 0.2});
    cairo_fill(cr);
    Gen_Glow(cr, x, y - 54, 16, {1, 0.9, 0.5}, 0.8);
    // Smoke drifting east.
    for (int k = 0; k < 7; ++k)
        Gen_Glow(cr, x + 4 + k * 6, y - 62 - k * 4, 8 + k * 1.6, {0.25, 0.2, 0.2}, 0.55 - k * 0.06);
}

// Ship with a white sail out at sea.
void Ship(cairo_t* cr, double x, double y) {
    // The ring under the hull is the wake, and the red block at the masthead is a pennant.
    Gen_Ring(cr, x, y + 3, 11, 1.2, {0.9, 1, 1}, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 12, y - 2);
    cairo_line_to(cr, x + 12, y - 2);
    cairo_line_to(cr, x + 8, y + 4);
    cairo_line_to(cr, x - 9, y + 4);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.42, 0.24, 0.1});
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.7, y - 22, 1.4, 20);
    Gen_SetColor(cr, {0.25, 0.14, 0.06});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 1, y - 21);
    cairo_curve_to(cr, x + 11, y - 15, x + 11, y - 8, x + 1, y - 4);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.98, 0.96, 0.9});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 1, y - 18);
    cairo_curve_to(cr, x - 7, y - 12, x - 7, y - 8, x - 1, y - 5);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.85, 0.82, 0.78});
    cairo_fill(cr);
    cairo_rectangle(cr, x, y - 25, 6, 3);
    Gen_SetColor(cr, {0.8, 0.1, 0.1});
    cairo_fill(cr);
}

void Compass(cairo_t* cr, double x, double y) {
    Gen_Glow(cr, x, y, 38, {0.9, 0.95, 1}, 0.25);
    Gen_Ring(cr, x, y, 26, 2, {0.22, 0.14, 0.06}, 0.8);
    Gen_Ring(cr, x, y, 22, 1, {0.95, 0.85, 0.55}, 0.8);
    // The diagonal star goes underneath, then the cardinal star's dark 30 px copy, with the gold
    // 28 px copy on top leaving a dark edge. The red needle points north and the N sits 32 px
    // above the centre.
    Gen_Star(cr, x, y, 20, 4, 4, M_PI / 4, {0.22, 0.14, 0.06}, 0.7);
    Gen_Star(cr, x, y, 30, 5, 4, 0, {0.22, 0.14, 0.06}, 0.9);
    Gen_Star(cr, x, y, 28, 4, 4, 0, {0.98, 0.9, 0.6}, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 28);
    cairo_line_to(cr, x + 4, y);
    cairo_line_to(cr, x - 4, y);
    cairo_close_path(cr);
    Gen_SetColor(cr, {0.8, 0.15, 0.1});
    cairo_fill(cr);
    Gen_Sphere(cr, x, y, 3, {0.9, 0.75, 0.3});
    Map_Text(cr, 0, 13, x, y - 32, "N", {0.98, 0.92, 0.7}, 2);
}

void Collect(const Map_Field& f, Gen_Rng& rng, std::vector<Feature>& out) {
    // Each of the 5200 random tries either yields one feature or is skipped. Every draw comes from
    // the one rng and several draws happen only on some branches, so changing any test shifts
    // every later position.
    for (int i = 0; i < 5200; ++i) {
        double x = rng.Range(4, 796), y = rng.Range(8, 600), share[5];
        Map_LandShares(f, x, y, share);
        int land = static_cast<int>(std::max_element(share, share + 5) - share);
        // Points where no land holds at least 0.85 of the share are skipped, which keeps features
        // off the borders between lands.
        if (share[land] < 0.85) continue;
        // road is used as a clearance: larger values let peaks in, and a feature needs more than
        // its clearance plus 7.
        double road = f.At(-1, x, y), s = 0;
        Kind kind = TREE;
        // The noise is seeded per land and scaled by 1/55, so trees (grove ≥ 0.54) and pines (≥
        // 0.5) gather in patches instead of spreading evenly.
        double grove = Gen_Fbm(x / 55, y / 55, 3, 70 + land);
        switch (land) {
        case 0:
            if (grove < 0.54) continue;
            kind = TREE, s = rng.Range(4.5, 7);
            break;
        case 1:
            // Sea rocks need a depth of at least 10 and then pass only about 1.2% of the time,
            // keeping them scattered.
            if (Map_SeaDepth(f, x, y) < 10 || rng.Next() > 0.012) continue;
            kind = ROCK, s = rng.Range(3, 6);
            break;
        case 2:
            if (road > 34 && rng.Next() < 0.35) {
                kind = PEAK, s = rng.Range(14, 24);
            } else {
                if (grove < 0.5) continue;
                kind = PINE, s = rng.Range(4.5, 7);
            }
            break;
        case 3:
            // The south keeps only about 5% of its tries, and the east (default) about 9%.
            if (rng.Next() > 0.05) continue;
            kind = road > 32 && rng.Next() < 0.4 ? PEAK : CRAG,
            s = kind == PEAK ? rng.Range(12, 18) : rng.Range(5, 8);
            break;
        default:
            if (rng.Next() > 0.09) continue;
            kind = rng.Next() < 0.6 ? CRYSTAL : OBELISK, s = rng.Range(5, 8);
            break;
        }
        // A tree with s = 6 gets clear = 9.6, so it needs a road value of at least 16.6 both at
        // its foot and at y - s, near its crown.
        double clear = kind == PEAK ? s * 1.15 : s * 1.6;
        if (road < clear + 7 || f.At(-1, x, y - s) < clear + 7 || Reserved(x, y, clear)) continue;
        if (land == 1 && kind != ROCK) continue;
        // Northern pines and peaks are rejected wherever the sea depth is positive.
        if (land == 2 && Map_SeaDepth(f, x, y) > 0) continue;
        bool crowded = false;
        for (const Feature& o : out)
            if (std::hypot(o.x - x, o.y - y) < (o.s + s) * (kind == PEAK || o.kind == PEAK ? 0.8 : 0.75)) {
                crowded = true;
                break;
            }
        if (!crowded) out.push_back({x, y, s, kind, rng.Int(0, 11), land});
    }
}
} // namespace

void Map_DrawFeatures(cairo_t* cr, const Map_Field& f, Gen_Rng& rng) {
    std::vector<Feature> all;
    Collect(f, rng, all);
    // Sorting by foot y paints features lower on the map later, over those behind them; the stable
    // sort keeps features with equal y in the order they were collected.
    std::stable_sort(all.begin(), all.end(), [](const Feature& a, const Feature& b) { return a.y < b.y; });
    bool volcano = false;
    for (const Feature& t : all) {
        if (!volcano && t.y > 392) Volcano(cr), volcano = true;
        switch (t.kind) {
        case TREE:
            Tree(cr, t.x, t.y, t.s, t.tone);
            break;
        case PINE:
            Pine(cr, t.x, t.y, t.s);
            break;
        case PEAK: {
            // Each peak gets its own rng seeded from its x, so its lean does not depend on how far
            // the shared rng has advanced.
            Gen_Rng local(std::to_string(t.x) + "peak");
            Peak(cr, t.x, t.y, t.s, t.land == 3, local);
            break;
        }
        case CRAG:
            Crag(cr, t.x, t.y, t.s);
            break;
        case CRYSTAL:
            Crystal(cr, t.x, t.y, t.s, t.tone, rng);
            break;
        case OBELISK:
            Obelisk(cr, t.x, t.y, t.s);
            break;
        case ROCK:
            Sea_Rock(cr, t.x, t.y, t.s);
            break;
        }
    }
    if (!volcano) Volcano(cr);
    // The ship and the compass are drawn after everything else at fixed places, so they are never
    // covered.
    Ship(cr, 62, 300);
    Compass(cr, 70, 515);
}
