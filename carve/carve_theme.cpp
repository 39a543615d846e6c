// Grounds and bridges of the five pack themes.
#include "carve/carve_theme.h"
#include <cmath>
#include "carve/carve_noise.h"
#include "carve/carve_paint.h"

namespace {
// One theme per pack, in pack order 0 to 4, each giving the rim, groove, floor and glow colours
// and then the glow strength, in the field order of Carve_Theme. Carve_ThemeOf indexes this table
// and uses entry 0 for any pack outside that range.
const Carve_Theme kThemes[5] = {
    {{0.7, 0.66, 0.58}, {0.12, 0.1, 0.08}, {0.17, 0.14, 0.11}, {0.9, 0.85, 0.6}, 0.08},
    {{0.86, 0.78, 0.62}, {0.02, 0.08, 0.12}, {0.04, 0.12, 0.17}, {0.6, 0.95, 1}, 0.2},
    {{0.88, 0.94, 1.0}, {0.1, 0.2, 0.36}, {0.15, 0.28, 0.46}, {0.8, 0.95, 1}, 0.25},
    {{0.16, 0.13, 0.13}, {0.03, 0.02, 0.02}, {0.07, 0.04, 0.03}, {1, 0.45, 0.1}, 0.5},
    {{0.92, 0.74, 0.3}, {0.24, 0.07, 0.28}, {0.34, 0.11, 0.4}, {1, 0.85, 0.5}, 0.25},
};

// Distances to the nearest and second nearest cell point of a jittered grid (cells of 1).
void Cells(double x, double y, int seed, double& f1, double& f2) {
    // Both distances start at 9 so that the first points found replace them.
    f1 = f2 = 9;
    // floor rather than truncation puts a negative coordinate in the cell to its left. The 3 by 3
    // loop then checks that cell and its eight neighbours.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            // Each cell's point is offset from the cell's lower corner by noise sampled at the
            // cell centre, so a cell yields the same point for the same seed. seed and seed + 1
            // give separate x and y offsets.
            double px = ix + i + Carve_Noise(ix + i + 0.5, iy + j + 0.5, seed) * 0.9;
            double py = iy + j + Carve_Noise(ix + i + 0.5, iy + j + 0.5, seed + 1) * 0.9;
            double d = std::hypot(px - x, py - y);
            // This keeps f1 at or below f2: a new nearest point pushes the old nearest into f2. f2
            // - f1 falls toward zero on the border between two cells, and the callers use that to
            // draw joints, cracks, caustics and seams.
            if (d < f1)
                f2 = f1, f1 = d;
            else if (d < f2)
                f2 = d;
        }
}

Carve_Rgb Meadow(double x, double y, int s) {
    // The coarse fbm n, at a scale of 140 px, picks between dark and light grass. The blade noise
    // changes faster across x than along y, so blades stand taller than they are wide.
    double n = Carve_Fbm(x / 140, y / 140, 4, s), blade = Carve_Noise(x / 2.2, y / 5.5, s + 9);
    Carve_Rgb c = Carve_Mix({0.2, 0.36, 0.1}, {0.48, 0.64, 0.22}, Carve_Step(0.25, 0.75, n));
    // The blend goes at most halfway toward a tone 35% darker, so the grass darkens where blade is
    // high but never turns black.
    c = Carve_Mix(c, Carve_Mix(c, {0, 0, 0}, 0.35), blade * 0.5);
    // Dirt appears only where this fbm passes 0.62 and is full by 0.7, which keeps patch edges
    // fairly sharp. At 38 its cover is capped at 0.85, so some grass colour still shows through.
    double dirt = Carve_Step(0.62, 0.7, Carve_Fbm(x / 90 + 40, y / 90, 3, s + 3));
    c = Carve_Mix(c, Carve_Mix({0.42, 0.34, 0.22}, {0.52, 0.44, 0.3}, blade), dirt * 0.85);
    // The band for paving is narrower still, from 0.6 to 0.64. The +9 and +4 offsets and seed s +
    // 5 keep it from lining up with the dirt field.
    double paving = Carve_Step(0.6, 0.64, Carve_Fbm(x / 160 + 9, y / 160 + 4, 3, s + 5));
    if (paving > 0) { // old flagstones with moss in the joints
        double f1, f2;
        // Flagstones are cells 34 px across. joint is 0 on a cell border and reaches 1 once the
        // distance gap passes 0.1, so at 45 the borders take the moss colour and the stone faces
        // keep their own.
        Cells(x / 34, y / 34, s + 7, f1, f2);
        double joint = Carve_Step(0.04, 0.1, f2 - f1);
        Carve_Rgb stone = Carve_Mix({0.5, 0.48, 0.42}, {0.68, 0.65, 0.58}, Carve_Noise(x / 9, y / 9, s + 8));
        stone = Carve_Mix({0.25, 0.33, 0.15}, stone, joint);
        c = Carve_Mix(c, stone, paving);
    }
    return c;
}

// d is the position along direction dir, where 900 px move it by 1, shifted by 0.35 and wobbled by
// 0.25 times (fbm − 0.5). Below 0.3 is dry sand and 0.3 to 0.33 is wet sand blending into water.
// Above that the water deepens up to 0.95, with foam near 0.34 and 0.36. For example, a pixel at
// the origin with fbm 0.5 gets d = 0.35 and falls in the noisy second foam band.
Carve_Rgb Shore(double x, double y, int s, double dir) {
    double d = (x * std::cos(dir) + y * std::sin(dir)) / 900 + 0.35 +
               0.25 * (Carve_Fbm(x / 160, y / 160, 4, s) - 0.5);
    double grain = Carve_Noise(x / 1.7, y / 1.7, s + 4);
    // Dry sand returns early, so the water and the cell search are skipped there.
    if (d < 0.3) return Carve_Mix({0.86, 0.76, 0.55}, {0.95, 0.88, 0.68}, grain * 0.6 + 0.2);
    Carve_Rgb wet = Carve_Mix({0.66, 0.56, 0.38}, {0.72, 0.62, 0.44}, grain);
    Carve_Rgb shallow = {0.15, 0.68, 0.72}, deep = {0.03, 0.2, 0.45};
    Carve_Rgb water = Carve_Mix(shallow, deep, Carve_Step(0.34, 0.95, d));
    double f1, f2;
    // The caustic cells are 38 px across, and noise warps their x. Bright lines appear where f2 -
    // f1 is under 0.12. Their strength is at most 45% and fades out as d goes from 0.3 to 0.8, so
    // only shallow water shows them.
    Cells(x / 38 + Carve_Noise(x / 60, y / 60, s) * 0.6, y / 38, s + 2, f1, f2);
    water = Carve_Mix(water, {0.75, 0.97, 1},
                      Carve_Step(0.12, 0.0, f2 - f1) * (1 - Carve_Step(0.3, 0.8, d)) * 0.45);
    // In the wet band the blend toward water reaches only 0.5, so the sand still shows under the
    // first film of water.
    if (d < 0.33) return Carve_Mix(wet, water, Carve_Step(0.3, 0.33, d) * 0.5);
    // The first term is a solid foam line that is full below 0.335 and gone above 0.345. The
    // second is a noisy band at 0.4 strength below 0.36. For d between 0.33 and 0.335 both terms
    // are full and foam can reach 1.4, hence the min at 66.
    double foam =
        Carve_Step(0.345, 0.335, d) + Carve_Step(0.37, 0.36, d) * 0.4 * Carve_Noise(x / 6, y / 6, s + 6);
    return Carve_Mix(water, {0.95, 0.98, 1}, std::min(1.0, foam));
}

// (lx, ly) is the lake centre, and e is an elliptical distance with radii of 300 px across and 200
// px down, wobbled by fbm. For example, a point 150 px right of the centre with fbm 0.5 gives e =
// 0.5, which is inside the lake.
Carve_Rgb Snow(double x, double y, int s, double lx, double ly) {
    double n = Carve_Fbm(x / 120, y / 120, 4, s);
    Carve_Rgb c = Carve_Mix({0.72, 0.8, 0.92}, {0.96, 0.98, 1}, Carve_Step(0.3, 0.7, n));
    // Rare noise peaks above 0.985 become pure white glints. Inside the lake, 81 paints over them.
    if (Carve_Noise(x * 0.9, y * 0.9, s + 3) > 0.985) c = {1, 1, 1};
    double e =
        std::hypot((x - lx) / 300, (y - ly) / 200) + 0.25 * (Carve_Fbm(x / 80, y / 80, 3, s + 1) - 0.5);
    if (e < 1) { // the frozen lake: clear ice with white cracks
        double f1, f2;
        Cells(x / 70, y / 70, s + 4, f1, f2);
        Carve_Rgb ice =
            Carve_Mix({0.38, 0.62, 0.8}, {0.62, 0.84, 0.94}, Carve_Fbm(x / 50 + y / 200, y / 25, 3, s + 5));
        // Cracks follow the cell borders, where f2 - f1 is under 0.05, drawn at up to 80% white
        // over cells 70 px across.
        ice = Carve_Mix(ice, {0.92, 0.97, 1}, Carve_Step(0.05, 0.0, f2 - f1) * 0.8);
        // Between e = 0.88 and 1 the ice fades into snow white, so the lake edge is soft. This
        // replaces c everywhere inside the lake.
        c = Carve_Mix(ice, {0.95, 0.98, 1}, Carve_Step(0.88, 1.0, e));
    }
    return c;
}

Carve_Rgb Basalt(double x, double y, int s) {
    double f1, f2;
    // Basalt cells are 75 px across. edge, the gap f2 - f1, is near zero along the cracks between
    // cells.
    Cells(x / 75, y / 75, s, f1, f2);
    double edge = f2 - f1;
    Carve_Rgb rock = Carve_Mix({0.22, 0.19, 0.18}, {0.42, 0.36, 0.33}, Carve_Fbm(x / 20, y / 20, 3, s + 1));
    rock = Carve_Mix(rock, Carve_Mix(rock, {0, 0, 0}, 0.5), f1 * 0.5); // cells darken toward their rims
    // glow spans the 0.12 nearest a border and core only the 0.03 nearest. Each crack therefore
    // gets a red halo at up to 70% around a full yellow line.
    double glow = Carve_Step(0.12, 0.0, edge), core = Carve_Step(0.03, 0.0, edge);
    Carve_Rgb c = Carve_Mix(rock, {0.7, 0.15, 0.02}, glow * 0.7);
    c = Carve_Mix(c, {1, 0.75, 0.25}, core);
    // Lava pools appear where this fbm passes 0.68, and they are fully covered by 0.72.
    double pool = Carve_Step(0.68, 0.72, Carve_Fbm(x / 130 + 3, y / 130, 3, s + 2));
    if (pool > 0) {
        double crust = Carve_Fbm(x / 14, y / 14, 3, s + 3);
        // crust moves the lava from pale yellow below 0.3 to deep orange above 0.6. Then, between
        // 0.62 and 0.7, it darkens into solidified crust.
        Carve_Rgb lava = Carve_Mix({1, 0.9, 0.4}, {0.85, 0.22, 0.02}, Carve_Step(0.3, 0.6, crust));
        lava = Carve_Mix(lava, {0.2, 0.06, 0.03}, Carve_Step(0.62, 0.7, crust));
        c = Carve_Mix(c, lava, pool);
    }
    return c;
}

Carve_Rgb Marble(double x, double y, int s) {
    double w = Carve_Fbm(x / 170, y / 170, 5, s);
    // v is |sin| of a diagonal coordinate warped by 7 times the fbm w, so it lies in 0 to 1 and
    // its level lines meander like veins.
    double v = std::fabs(std::sin((x * 0.7 + y * 0.45) / 55 + 7 * w));
    Carve_Rgb c = Carve_Mix({0.82, 0.78, 0.74}, {0.97, 0.95, 0.91}, Carve_Fbm(x / 60, y / 60, 3, s + 1));
    // Dark veins lie where v is within 0.09 of zero, drawn at up to 60%. Thin gold veins lie where
    // v is within 0.025 of 0.35, drawn at up to 70%.
    c = Carve_Mix(c, {0.5, 0.46, 0.48}, Carve_Step(0.09, 0.0, v) * 0.6);
    c = Carve_Mix(c, {0.82, 0.64, 0.25}, Carve_Step(0.025, 0.0, std::fabs(v - 0.35)) * 0.7);
    return c;
}

void Paint_Pixels(Carve_Canvas& c, int pack, int seed, Carve_Rng& rng) {
    // All three values are drawn for every pack, although only Shore uses dir and only Snow uses
    // lx and ly. The decorations drawn after this always start from the same point in the rng
    // sequence. The noise itself is driven by seed, not by rng.
    double dir = rng.Range(0, 2 * M_PI), lx = rng.Range(250, 550), ly = rng.Range(200, 400);
    // cairo needs a flush before the pixel data is read or written directly, and it needs
    // mark_dirty at 146 afterwards, or it may keep stale cached content.
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.h; ++y) {
        // Rows are addressed through the stride, which may be wider than w * 4 bytes. The size_t
        // cast keeps y * stride from overflowing int.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < c.w; ++x) {
            Carve_Rgb p;
            // Pack 0 and any pack outside 1 to 4 paint the meadow.
            switch (pack) {
            case 1:
                p = Shore(x, y, seed, dir);
                break;
            case 2:
                p = Snow(x, y, seed, lx, ly);
                break;
            case 3:
                p = Basalt(x, y, seed);
                break;
            case 4:
                p = Marble(x, y, seed);
                break;
            default:
                p = Meadow(x, y, seed);
                break;
            }
            // Each channel is clamped to 0 to 1 and rounded to 0 to 255. For example, 0.5 gives
            // 127.5, which lround makes 128.
            auto to8 = [](double v) {
                return static_cast<uint32_t>(std::lround(std::min(1.0, std::max(0.0, v)) * 255));
            };
            // The pixel is packed as an opaque 0xAARRGGBB word, the layout of cairo's 32-bit image
            // formats. Full alpha makes premultiplied and straight colour the same.
            row[x] = 0xff000000u | to8(p.r) << 16 | to8(p.g) << 8 | to8(p.b);
        }
    }
    cairo_surface_mark_dirty(c.surface);
}

void Flowers(cairo_t* cr, Carve_Rng& rng) {
    static const Carve_Rgb petals[3] = {{1, 1, 0.95}, {1, 0.85, 0.2}, {0.95, 0.55, 0.75}};
    // Sixty flowers are placed over the 800 by 600 canvas. Each has five petals 1.2566 rad (2π/5)
    // apart, 2.2 px out from the centre, and a yellow centre drawn last.
    for (int i = 0; i < 60; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(0, 600);
        Carve_Rgb p = petals[rng.Int(0, 2)];
        for (int k = 0; k < 5; ++k)
            Carve_Glow(cr, x + 2.2 * std::cos(k * 1.2566), y + 2.2 * std::sin(k * 1.2566), 2.2, p, 1);
        Carve_Glow(cr, x, y, 1.5, {1, 0.8, 0.1}, 1);
    }
    // Each stone gets a shadow offset by (4, 5) and 1.3 times its radius, then the stone sphere,
    // then a moss patch toward its lower right.
    for (int i = 0; i < 7; ++i) { // old stones
        double x = rng.Range(20, 780), y = rng.Range(20, 580), r = rng.Range(10, 22);
        Carve_Glow(cr, x + 4, y + 5, r * 1.3, {0, 0, 0}, 0.4);
        Carve_Sphere(cr, x, y, r, {0.55, 0.53, 0.48});
        Carve_Glow(cr, x + r * 0.3, y + r * 0.4, r * 0.5, {0.3, 0.45, 0.15}, 0.5);
    }
}

void Corals(cairo_t* cr, Carve_Rng& rng) {
    static const Carve_Rgb tones[3] = {{1, 0.45, 0.5}, {1, 0.62, 0.25}, {0.72, 0.4, 0.95}};
    // All seven branches of a cluster start at the cluster's base and are built as one path. They
    // are stroked twice: first a wide dark outline, which stroke_preserve keeps, then a narrower
    // bright line. cairo_stroke then clears the path before the next cluster.
    for (int i = 0; i < 9; ++i) {
        double x = rng.Range(30, 770), y = rng.Range(30, 570);
        Carve_Rgb tone = tones[rng.Int(0, 2)];
        for (int b = 0; b < 7; ++b) {
            double a = rng.Range(0, 2 * M_PI), len = rng.Range(10, 24);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.5 * std::cos(a + 0.4), y + len * 0.5 * std::sin(a + 0.4),
                           x + len * std::cos(a - 0.3), y + len * std::sin(a - 0.3), x + len * std::cos(a),
                           y + len * std::sin(a));
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6);
        Carve_SetColor(cr, Carve_Mix(tone, {0, 0, 0}, 0.5), 0.6);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3.5);
        Carve_SetColor(cr, tone, 0.9);
        cairo_stroke(cr);
    }
}

void Pines(cairo_t* cr, Carve_Rng& rng) {
    for (int i = 0; i < 8; ++i) {
        // Pines stand only in the left strip (10 to 90) or the right strip (710 to 790), so the
        // middle of the board stays open. The rng draws in this order: the side, one x, then y,
        // then r.
        double x = rng.Int(0, 1) ? rng.Range(10, 90) : rng.Range(710, 790), y = rng.Range(20, 580),
               r = rng.Range(16, 28);
        // The layers are a blue-grey shadow, a dark green nine-point star, a snow star offset by
        // (−1, −1), and a small green tip.
        Carve_Glow(cr, x + 6, y + 7, r * 1.3, {0.1, 0.15, 0.3}, 0.35);
        Carve_Star(cr, x, y, r, r * 0.55, 9, rng.Range(0, 1), {0.1, 0.3, 0.22}, 1);
        Carve_Star(cr, x - 1, y - 1, r * 0.7, r * 0.4, 9, rng.Range(0, 1), {0.9, 0.95, 1}, 0.9);
        Carve_Star(cr, x, y, r * 0.35, r * 0.2, 7, 0, {0.16, 0.38, 0.28}, 1);
    }
}

void Inlays(cairo_t* cr, Carve_Rng& rng) {
    static const Carve_Rgb gems[4] = {{0.9, 0.1, 0.2}, {0.1, 0.7, 0.3}, {0.2, 0.35, 1}, {0.7, 0.2, 0.9}};
    cairo_set_line_width(cr, 2.5);
    for (int x = 100; x < 800; x += 200) {
        // The colour is set only here. The horizontal lines at 208 stroke with the same source,
        // since nothing between changes it.
        Carve_SetColor(cr, {0.75, 0.58, 0.22}, 0.7);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 600);
        cairo_stroke(cr);
    }
    for (int y = 100; y < 600; y += 200) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
        cairo_stroke(cr);
    }
    // There are 4 × 3 = 12 grid crossings, at x = 100, 300, 500, 700 and y = 100, 300, 500. Each
    // gets a gold glow, an eight-point star, and a gem colour drawn from rng.
    for (int x = 100; x < 800; x += 200)
        for (int y = 100; y < 600; y += 200) {
            Carve_Glow(cr, x, y, 16, {1, 0.9, 0.5}, 0.5);
            Carve_Star(cr, x, y, 11, 7, 8, 0, {0.85, 0.66, 0.25}, 1);
            Carve_Sphere(cr, x, y, 6, gems[rng.Int(0, 3)]);
        }
}
} // namespace

const Carve_Theme& Carve_ThemeOf(int pack) {
    return kThemes[pack >= 0 && pack < 5 ? pack : 0];
}

void Carve_PaintGround(Carve_Canvas& c, int pack, int board, Carve_Rng& rng) {
    // The noise seed depends only on board and pack. For example, board 2 of pack 1 gives 194 +
    // 1009 = 1203, so the same board always has the same ground. rng then places the decorations,
    // after Paint_Pixels has taken its three draws.
    Paint_Pixels(c, pack, board * 97 + pack * 1009, rng);
    switch (pack) {
    case 1:
        Corals(c.cr, rng);
        break;
    case 2:
        Pines(c.cr, rng);
        break;
    case 3:
        // The basalt pack draws no decorations over its pixels.
        break;
    case 4:
        Inlays(c.cr, rng);
        break;
    default:
        Flowers(c.cr, rng);
        break;
    }
}

void Carve_DrawBridge(Carve_Canvas& c, double cx, double cy, double angle, int pack, const Carve_Theme& t,
                      Carve_Rng& rng) {
    static const Carve_Rgb deck[5] = {
        {0.6, 0.57, 0.5}, {0.55, 0.36, 0.2}, {0.8, 0.92, 1}, {0.25, 0.21, 0.2}, {0.9, 0.72, 0.3}};
    cairo_t* cr = c.cr;
    // Each pack's deck colour sits at its pack index, with entry 0 for any other pack.
    Carve_Rgb d = deck[pack >= 0 && pack < 5 ? pack : 0];
    // Only pack 2 gets a slightly translucent deck, at 0.93.
    double alpha = pack == 2 ? 0.93 : 1;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle + M_PI / 2);
    // Local x runs across the track, local y along it.
    Carve_RoundRectPath(cr, -62 + 5, -30 + 6, 124, 60, 8);
    // The path just built is the drop shadow: the 124 by 60 deck, centred on the origin, shifted
    // by (5, 6).
    Carve_SetColor(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    Carve_RoundRectPath(cr, -62, -30, 124, 60, 8);
    // The gradient runs across the deck along local y, from 30% lighter to 30% darker than the
    // deck colour. fill_preserve keeps the path for the outline stroke at 270. The pattern can be
    // destroyed right after the fill because cairo_set_source holds its own reference.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -30, 0, 30);
    Carve_Rgb hi = Carve_Mix(d, {1, 1, 1}, 0.3), lo = Carve_Mix(d, {0, 0, 0}, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.5);
    Carve_SetColor(cr, Carve_Mix(d, {0, 0, 0}, 0.6));
    cairo_stroke(cr);
    // Joints across the deck: stone blocks, planks, ice seams, lava seams, gold ribs.
    cairo_set_line_width(cr, pack == 1 ? 1.5 : 1.2);
    // Joints run from −54 to 54 across the deck. Pack 1 has planks every 9 units, giving 13
    // joints, and the others have a joint every 18, giving 7. Each end is jittered by up to 1 unit
    // from rng, so the joints lean a little. Pack 3's seams are orange, and the others use the
    // darkened deck colour.
    for (double x = -54; x <= 54; x += pack == 1 ? 9 : 18) {
        Carve_SetColor(cr, pack == 3 ? Carve_Rgb{1, 0.45, 0.1} : Carve_Mix(d, {0, 0, 0}, 0.45),
                       pack == 3 ? 0.9 : 0.7);
        cairo_move_to(cr, x + rng.Range(-1, 1), -26);
        cairo_line_to(cr, x + rng.Range(-1, 1), 26);
        cairo_stroke(cr);
    }
    // Each parapet is 10 thick, centred on the deck edge at local y = ±30, and filled with the
    // deck colour mixed 30% toward the theme's rim. A faint highlight runs 3 units before each
    // centre line, at y = 27 and y = −33.
    for (int side = -1; side <= 1; side += 2) { // parapets along both edges
        Carve_RoundRectPath(cr, -62, side * 30 - 5, 124, 10, 4);
        Carve_SetColor(cr, Carve_Mix(d, t.rim, 0.3), 1);
        cairo_fill_preserve(cr);
        Carve_SetColor(cr, Carve_Mix(d, {0, 0, 0}, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        Carve_SetColor(cr, {1, 1, 1}, 0.3);
        cairo_move_to(cr, -58, side * 30 - 3);
        cairo_line_to(cr, 58, side * 30 - 3);
        cairo_stroke(cr);
    }
    // Only pack 4 gets a red gem with a glow at the deck's centre.
    if (pack == 4) {
        Carve_Glow(cr, 0, 0, 14, {1, 0.9, 0.5}, 0.6);
        Carve_Sphere(cr, 0, 0, 7, {0.9, 0.1, 0.25});
    }
    // restore undoes the translate and rotate, along with the source and line settings, for the
    // caller.
    cairo_restore(cr);
}
