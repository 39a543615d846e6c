// The scenes of the hint pictures, one per hint that has a picture: what the hint explains, shown
// with the board's own pearls, emblems, gun, hammer, items and effects.
#include <cmath>
#include <vector>
#include "tools/contentgen/gen_groups.h"
#include "tools/contentgen/gen_tutorial_art_kit.h"

// Pearls of `colors` along the track from arc length s0, touching, the first nearest the start.
std::vector<Tut_Placed> Tut_ChainOf(Tut_Kit& kit, const Tut_Track& t, double s0,
                                    const std::vector<int>& colors, const std::vector<int>& mods) {
    // The first pass fixes every centre, 2·kTutR = 22 apart along the track, so neighbours touch:
    // from s0 10 the centres lie at 10, 32, 54 and so on. One entry is returned per colour, even
    // where no pearl is drawn.
    std::vector<Tut_Placed> at;
    for (size_t i = 0; i < colors.size(); ++i) {
        Tut_Placed p;
        t.At(s0 + i * 2 * kTutR, p.x, p.y, p.turn);
        at.push_back(p);
    }
    // The second pass draws in order, each later pearl over earlier ones: a kind-6 chain under the
    // ball, then the ball, then any other emblem over it. mods may be shorter than colors; the
    // remaining pearls get no emblem.
    for (size_t i = 0; i < colors.size(); ++i) {
        if (i < mods.size() && mods[i] == 6) kit.Chain(at[i].x, at[i].y);
        if (colors[i] >= -1) kit.Pearl(colors[i], at[i].x, at[i].y, at[i].turn);
        if (i < mods.size() && mods[i] >= 0 && mods[i] != 6) kit.Emblem(mods[i], at[i].x, at[i].y);
    }
    return at;
}

// Sparkles that mark a shot's or a beam's way.
void Tut_Trail(cairo_t* cr, double x0, double y0, double x1, double y1, Gen_Rgb c, int n) {
    // Glows step from the start toward the end at t = i/n, so the last one sits 1/n short of the
    // end. They grow from radius 2 toward 7 and from 25% toward 85% opacity. An n of 0 draws
    // nothing.
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        Gen_Glow(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2 + 5 * t, c, 0.25 + 0.6 * t);
    }
}

void Tut_Gauge(cairo_t* cr, double x, double y, double w, double fill) {
    // The bar is 12 high, and the inner fill is inset 2.5 on each side, so its length is (w - 5) ×
    // fill. The glow sits at x + (w - 5) × fill: with w 121.6 and fill 0.72 that is about 84
    // pixels from x.
    const double h = 12;
    Gen_RoundRectPath(cr, x, y, w, h, 6);
    Gen_SetColor(cr, {0.12, 0.08, 0.05});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Gen_SetColor(cr, {1, 0.82, 0.3});
    cairo_stroke(cr);
    Gen_RoundRectPath(cr, x + 2.5, y + 2.5, (w - 5) * fill, h - 5, 3.5);
    Gen_SetColor(cr, {0.3, 0.9, 0.45});
    cairo_fill(cr);
    Gen_Glow(cr, x + (w - 5) * fill, y + h / 2, 14, {0.7, 1, 0.7}, 0.9);
}

namespace {
// Mark colours shared by the scenes: arrow green, gold, frost and flame.
const Gen_Rgb kGreen = {0.45, 1, 0.4}, kGold = {1, 0.82, 0.3}, kIce = {0.7, 0.9, 1}, kFire = {1, 0.55, 0.1};

// X and Y turn fractions of the card's width and height into pixels. Fractions below 0 or above 1
// put track ends beyond the card, where the card's clip cuts the groove off at its edges.
struct Frame {
    double x, y, w, h;
    double X(double u) const { return x + u * w; }
    double Y(double v) const { return y + v * h; }
};

void Reverse(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    Tut_Track t(f.X(-0.1), f.Y(0.78), f.X(0.3), f.Y(0.95), f.X(0.7), f.Y(0.55), f.X(1.1), f.Y(0.72));
    Tut_Groove(k.cr, t, 0);
    // Three colour-4 pearls at indices 2..4, the middle one carrying emblem 1.
    auto at = Tut_ChainOf(k, t, 14, {1, 0, 4, 4, 4, 5, 3, 0}, {-1, -1, -1, 1, -1, -1, -1, -1});
    for (int i = 2; i <= 4; ++i)
        Tut_Halo(k.cr, at[i].x, at[i].y, Gen_PearlColor(4));
    // The halos cover the emblem drawn by Tut_ChainOf, so it is drawn again on top.
    k.Emblem(1, at[3].x, at[3].y);
    // A green arc of radius 44, centred just below pearl 4, runs by decreasing angle from -0.6 to
    // -2.55, over the top and back toward the track's start.
    Tut_ArcArrow(k.cr, at[4].x - 4, at[4].y + 16, 44, -0.6, -2.55, kGreen);
}

void Joker(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 4);
    Tut_Track t(f.X(-0.1), f.Y(0.55), f.X(0.3), f.Y(0.35), f.X(0.7), f.Y(0.75), f.X(1.1), f.Y(0.5));
    Tut_Groove(k.cr, t, 4);
    // The joker (18) stands at index 3, between two colour-0 pearls and two colour-4 pearls.
    auto at = Tut_ChainOf(k, t, 12, {3, 0, 0, 18, 4, 4, 1, 5});
    // Indices 1-2 get colour-0 halos, 4-5 colour-4 halos, and the joker at 3 a gold one.
    for (int i = 1; i <= 5; ++i)
        Tut_Halo(k.cr, at[i].x, at[i].y, i < 3 ? Gen_PearlColor(0) : i > 3 ? Gen_PearlColor(4) : kGold);
    // The joker is redrawn over its halo, with a star above it and one arrow to each group beside
    // it.
    k.Pearl(18, at[3].x, at[3].y, at[3].turn);
    Gen_Star(k.cr, at[3].x, at[3].y - 24, 9, 3, 4, 0, {1, 1, 0.9}, 0.95);
    Tut_Arrow(k.cr, at[3].x - 6, at[3].y - 22, at[1].x + 2, at[1].y - 16, Gen_PearlColor(0), 3.5);
    Tut_Arrow(k.cr, at[3].x + 6, at[3].y - 22, at[5].x - 2, at[5].y - 16, Gen_PearlColor(4), 3.5);
}

// The hammer button of the board's top right corner, charged and glowing.
void Hammer_Ready(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    Tut_Track t(f.X(-0.1), f.Y(0.85), f.X(0.3), f.Y(0.7), f.X(0.6), f.Y(0.95), f.X(1.1), f.Y(0.8));
    Tut_Groove(k.cr, t, 0);
    auto at = Tut_ChainOf(k, t, 10, {2, 5, 5, 5, 0, 3, 1, 4});
    // The three colour-5 pearls, 1..3, burst at frames 4, 5 and 6.
    for (int i = 1; i <= 3; ++i)
        k.Burst(5, at[i].x, at[i].y, 3 + i, 0.45);
    // The interface corner with the hammer's round button.
    double hx = f.X(0.8), hy = f.Y(0.3);
    // A dark strip along the right 45% of the card's top edge, with the button at 80% across and
    // 30% down.
    cairo_rectangle(k.cr, f.X(0.55), f.y, f.w * 0.45, f.h * 0.1);
    Gen_SetColor(k.cr, {0.2, 0.13, 0.08}, 0.85);
    cairo_fill(k.cr);
    Gen_Glow(k.cr, hx, hy, 34, {1, 0.9, 0.5}, 0.8);
    cairo_arc(k.cr, hx, hy, 22, 0, 2 * M_PI);
    Gen_SetColor(k.cr, {0.16, 0.1, 0.06});
    cairo_fill(k.cr);
    Gen_Ring(k.cr, hx, hy, 21, 3, kGold, 1);
    k.Get(".\\Images\\Hammer\\hammer1.png").Draw(k.cr, 0, hx, hy, 0.62);
    // A trail leads from the bursting pearl to the button, and an arrow from the card's left side
    // points at the button.
    Tut_Trail(k.cr, at[2].x, at[2].y - 10, hx - 18, hy + 12, {1, 0.9, 0.4}, 9);
    Tut_Arrow(k.cr, f.X(0.3), f.Y(0.22), hx - 28, hy - 2, kGold, 5);
}

void Freeze(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 2);
    Tut_Track t(f.X(-0.1), f.Y(0.7), f.X(0.3), f.Y(0.3), f.X(0.7), f.Y(0.9), f.X(1.1), f.Y(0.45));
    Tut_Groove(k.cr, t, 2);
    // Pearl 2 carries emblem 3; the pause effect is laid over the middle of the card as light at
    // half strength.
    auto at = Tut_ChainOf(k, t, 10, {4, 0, 0, 0, 2, 5, 1, 3}, {-1, -1, 3, -1, -1, -1, -1, -1});
    k.Get(".\\images\\FX\\FX_Pause.png").Draw(k.cr, 0, f.X(0.55), f.Y(0.55), 0.9, 0.3, 0.5, true);
    for (const Tut_Placed& p : at) { // a glaze of frost over every pearl
        Gen_Glow(k.cr, p.x, p.y, kTutR * 1.2, kIce, 0.35);
        Gen_Star(k.cr, p.x + 5, p.y - 5, 3.5, 0.8, 4, 0.4, {1, 1, 1}, 0.9);
    }
    // The halo and emblem are drawn after the frost so the emblem stays on top.
    Tut_Halo(k.cr, at[2].x, at[2].y, kIce);
    k.Emblem(3, at[2].x, at[2].y);
}

// A hammer of level `level` (1..3) striking the chain: the smash and the pearls it takes.
void Hammer_Strike(Tut_Kit& k, const Frame& f, int level) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    Tut_Track t(f.X(-0.1), f.Y(0.72), f.X(0.3), f.Y(0.85), f.X(0.7), f.Y(0.6), f.X(1.1), f.Y(0.8));
    Tut_Groove(k.cr, t, 0);
    // At level 3 the even indices are all colour 4, so the pearl struck at index 4 has three more
    // of its colour; the other levels use a mixed chain struck at index 3.
    std::vector<int> colors =
        level == 3 ? std::vector<int>{4, 1, 4, 0, 4, 5, 4, 2} : std::vector<int>{1, 3, 0, 4, 2, 5, 0, 3};
    auto at = Tut_ChainOf(k, t, 10, colors);
    int hit = level == 3 ? 4 : 3;
    for (size_t i = 0; i < at.size(); ++i) {
        // Level 1 takes the struck pearl alone, level 2 that pearl and two on each side (indices 1
        // to 5), and level 3 each pearl of the struck colour, here indices 0, 2, 4 and 6.
        bool gone = level == 1   ? static_cast<int>(i) == hit
                    : level == 2 ? std::abs(static_cast<int>(i) - hit) <= 2
                                 : colors[i] == colors[hit];
        if (!gone) continue;
        Tut_Halo(k.cr, at[i].x, at[i].y, Gen_PearlColor(colors[i]));
        // The struck pearl's burst is at frame 3 and the others at frame 5, so they look further
        // along.
        k.Burst(colors[i], at[i].x, at[i].y, static_cast<int>(i) == hit ? 3 : 5, 0.42);
    }
    k.Get(".\\images\\FX\\Hammer_Smash1.png").Draw(k.cr, 5, at[hit].x, at[hit].y, 0.45, 0, 0.9, true);
    // level must be 1..3, as it indexes these two tables; higher levels get smaller hammers.
    const char* names[3] = {".\\Images\\Hammer\\hammer1.png", ".\\Images\\Hammer\\hammer2.png",
                            ".\\Images\\Hammer\\hammer3.png"};
    const double scale[3] = {0.85, 0.8, 0.72};
    // The hammer is drawn above and to the right of the struck pearl, tilted by -0.5 radians.
    k.Get(names[level - 1]).Draw(k.cr, 0, at[hit].x + 18, at[hit].y - 34, scale[level - 1], -0.5);
    for (int s = 0; s < level; ++s) // one star per hammer level
        Gen_Star(k.cr, f.X(0.1) + s * 15, f.Y(0.14), 6.5, 2.6, 5, 0, kGold, 1);
}

void Fireball(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 3);
    Tut_Track t(f.X(-0.1), f.Y(0.3), f.X(0.3), f.Y(0.15), f.X(0.7), f.Y(0.45), f.X(1.1), f.Y(0.25));
    Tut_Groove(k.cr, t, 3);
    // The chain runs along the top of the card; its colour-5 pearls 1..3 are haloed, and pearl 2
    // carries emblem 5.
    auto at = Tut_ChainOf(k, t, 8, {0, 5, 5, 5, 1, 2, 4, 0}, {-1, -1, 5, -1, -1, -1, -1, -1});
    for (int i = 1; i <= 3; ++i)
        Tut_Halo(k.cr, at[i].x, at[i].y, Gen_PearlColor(5));
    k.Emblem(5, at[2].x, at[2].y);
    double gx = f.X(0.22), gy = f.Y(0.86), tx = f.X(0.78), ty = f.Y(0.3);
    double a = std::atan2(ty - gy, tx - gx);
    // Pearls 5..7 burst at frames 6, 4 and 5, in colour 3 when right of tx - 30 and colour 4
    // otherwise.
    for (int i = 5; i <= 7; ++i)
        k.Burst(at[i].x > tx - 30 ? 3 : 4, at[i].x, at[i].y, 4 + i % 3, 0.45);
    // The gun at the lower left aims at (tx, ty) with nothing loaded and colour 3 next.
    k.Gun(gx, gy, a, -1, 3, 0.42);
    // The fireball is 62% of the way from gun to target. The wake's eight glows step back toward
    // the gun by 9% of that distance each, shrinking from radius 12 to 5 and fading from 0.6 to
    // 0.18.
    double fx = gx + (tx - gx) * 0.62, fy = gy + (ty - gy) * 0.62;
    for (int i = 0; i < 8; ++i) // the fireball's flaming wake
        Gen_Glow(k.cr, fx - (fx - gx) * i * 0.09, fy - (fy - gy) * i * 0.09, 12 - i, kFire, 0.6 - i * 0.06);
    // The fireball is drawn last at radius 14, so it sits over its own wake.
    k.Pearl(20, fx, fy, a, 14);
}

void Area_Bomb(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    Tut_Track t(f.X(-0.1), f.Y(0.6), f.X(0.3), f.Y(0.35), f.X(0.7), f.Y(0.85), f.X(1.1), f.Y(0.55));
    Tut_Groove(k.cr, t, 0);
    // The bomb is pearl 4, carrying emblem 9.
    auto at = Tut_ChainOf(k, t, 8, {5, 1, 0, 4, 4, 4, 2, 3}, {-1, -1, -1, -1, 9, -1, -1, -1});
    const Tut_Placed& b = at[4];
    // Every pearl from index 1 on that lies within 60 pixels of the bomb bursts: the run 3..5 in
    // colour 4, the rest in colour 1.
    for (size_t i = 1; i <= 7; ++i)
        if (std::hypot(at[i].x - b.x, at[i].y - b.y) < 60)
            k.Burst(i >= 3 && i <= 5 ? 4 : 1, at[i].x, at[i].y, 5, 0.5);
    // A wave at frame 20 and a ring of radius 56 mark the blast; the bomb pearl and its emblem are
    // then redrawn over them.
    k.Get(".\\images\\FX\\circle_wave.png").Tint(k.cr, 20, b.x, b.y, 1.9, {1, 0.55, 0.2}, 0.9);
    Gen_Ring(k.cr, b.x, b.y, 56, 2.5, {1, 0.6, 0.2}, 0.7);
    k.Pearl(4, b.x, b.y, b.turn);
    k.Emblem(9, b.x, b.y);
}

void Precision(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 1);
    Tut_Track t(f.X(-0.1), f.Y(0.25), f.X(0.3), f.Y(0.1), f.X(0.7), f.Y(0.4), f.X(1.1), f.Y(0.2));
    Tut_Groove(k.cr, t, 1);
    // Pearl 3 carries emblem 0; the gun aims at pearl 5.
    auto at = Tut_ChainOf(k, t, 8, {3, 2, 0, 0, 5, 1, 1, 4}, {-1, -1, -1, 0, -1, -1, -1, -1});
    double gx = f.X(0.5), gy = f.Y(0.85);
    const Tut_Placed& aim = at[5];
    double a = std::atan2(aim.y - gy, aim.x - gx);
    k.Get("./images/pieces/mods/mod_precision_circle.png").Draw(k.cr, 0, gx, gy, 0.45, 0, 0.9, true);
    const Tut_Sprite& dot = k.Get("./images/pieces/mods/mod_precision_part.png");
    // Dots run every 5 pixels from 16 out and stop kTutR + 12 short of the target's centre, ending
    // just before the pearl.
    double len = std::hypot(aim.x - gx, aim.y - gy) - kTutR - 12;
    for (double d = 16; d < len; d += 5)
        dot.Draw(k.cr, 0, gx + d * std::cos(a), gy + d * std::sin(a), 1, 0, 1, true);
    // The gun is drawn after the dots so its body covers their start; it holds colour 1 loaded and
    // colour 2 next.
    k.Gun(gx, gy, a, 1, 2, 0.42);
    Tut_Halo(k.cr, at[3].x, at[3].y, {0.5, 0.9, 1});
    k.Emblem(0, at[3].x, at[3].y);
}

void Flame_Orb(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 3);
    // This track ends inside the card at 86% across, where the hole goes.
    Tut_Track t(f.X(-0.1), f.Y(0.75), f.X(0.3), f.Y(0.45), f.X(0.6), f.Y(0.8), f.X(0.86), f.Y(0.42));
    Tut_Groove(k.cr, t, 3);
    double hx, hy, ht;
    // At clamps s = Length() - 1 to index n - 2, so the hole sits at the second-to-last point, one
    // unit before the end.
    t.At(t.Length() - 1, hx, hy, ht);
    Tut_Hole(k.cr, hx, hy, 3);
    // Seven pearls from arc length 4, the last one at 4 + 6 × 22 = 136.
    auto at = Tut_ChainOf(k, t, 4, {0, 1, 4, 2, 5, 0, 3}, {-1, -1, -1, -1, -1, -1, -1});
    for (int i = 3; i <= 6; ++i)
        k.Burst(i % 2 ? 3 : 4, at[i].x, at[i].y, 2 + i, 0.45);
    double ox, oy, ot;
    // The orb sits at 6 × 22 + 22 = 154 along the track, 18 past the last pearl's centre toward
    // the hole, turned by ot + π to face back along the chain.
    t.At(6 * 2 * kTutR + 22, ox, oy, ot);
    k.Get("./images/pieces/17_rev_clear.png").Draw(k.cr, 0, ox, oy, 0.22, ot + M_PI);
    Tut_Arrow(k.cr, ox + 4, oy - 24, at[3].x + 6, at[3].y - 24, kFire, 4.5);
    // A colour-3 pearl with emblem 4, drawn apart in the top-left corner.
    k.Pearl(3, f.X(0.14), f.Y(0.22), 0);
    k.Emblem(4, f.X(0.14), f.Y(0.22));
}

void Coin(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    double gx = f.X(0.25), gy = f.Y(0.82), cx = f.X(0.72), cy = f.Y(0.3);
    // The gun at the lower left aims at the coin at the upper right.
    double a = std::atan2(cy - gy, cx - gx);
    Gen_Glow(k.cr, cx, cy, 30, {1, 0.9, 0.4}, 0.7);
    k.Get("./images/items/item_00.png").Draw(k.cr, 0, cx, cy, 0.7);
    // Six stars 1.05 radians (about 60°) apart, on a circle of radius 24 round the coin.
    for (int r = 0; r < 6; ++r)
        Gen_Star(k.cr, cx + 24 * std::cos(r * 1.05), cy + 24 * std::sin(r * 1.05), 4.5, 1, 4, 0, {1, 1, 0.8},
                 0.9);
    // The shot pearl is 68% of the way there. Its trail starts 18 pixels in front of the gun
    // centre, and the gun is drawn last over that start.
    double sx = gx + (cx - gx) * 0.68, sy = gy + (cy - gy) * 0.68;
    Tut_Trail(k.cr, gx + 18 * std::cos(a), gy + 18 * std::sin(a), sx, sy, {1, 1, 0.9}, 8);
    k.Pearl(0, sx, sy, a);
    k.Gun(gx, gy, a, 4, 5, 0.4);
}

void Artefact(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 4);
    // The win gauge, filling up.
    double bx = f.X(0.12), by = f.Y(0.12), bw = f.w * 0.76, bh = 12;
    Tut_Gauge(k.cr, bx, by, bw, 0.72);
    double ix = f.X(0.42), iy = f.Y(0.66);
    Gen_Glow(k.cr, ix, iy, 34, {0.5, 1, 0.6}, 0.6);
    k.Get("./images/items/item_04.png").Draw(k.cr, 0, ix, iy, 0.9);
    // The trail ends below the gauge at 70% of its inner length, just behind the fill's front at
    // 72%; the arrow reaches 84% along, ahead of the fill.
    Tut_Trail(k.cr, ix + 10, iy - 20, bx + (bw - 5) * 0.7, by + bh + 4, {0.7, 1, 0.7}, 9);
    Tut_Arrow(k.cr, ix + 26, iy - 6, bx + bw * 0.84, by + bh + 10, {0.5, 1, 0.55}, 4);
}

void Stardust(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 2);
    Tut_Track t(f.X(-0.1), f.Y(0.8), f.X(0.3), f.Y(0.5), f.X(0.7), f.Y(0.95), f.X(1.1), f.Y(0.6));
    Tut_Groove(k.cr, t, 2);
    // Pearl 2 carries emblem 2, among the colour-0 pearls 1..3.
    auto at = Tut_ChainOf(k, t, 8, {1, 0, 0, 0, 3, 5, 4, 2}, {-1, -1, 2, -1, -1, -1, -1, -1});
    for (int i = 1; i <= 3; ++i)
        Tut_Halo(k.cr, at[i].x, at[i].y, Gen_PearlColor(0));
    k.Emblem(2, at[2].x, at[2].y);
    const Tut_Sprite& star = k.Get(".\\images\\FX\\FX_Random_Bomb.png");
    // Targets are pearls 0, 5 and 7. Each gets a trail from above the emblem, a burst in colour 4
    // if it lies right of the emblem and colour 1 otherwise, and frame 8 of the star effect as
    // light.
    for (int i : {0, 5, 7}) {
        Tut_Trail(k.cr, at[2].x, at[2].y - 14, at[i].x, at[i].y - 30, {1, 0.95, 0.6}, 8);
        k.Burst(at[i].x > at[2].x ? 4 : 1, at[i].x, at[i].y, 4, 0.42);
        star.Draw(k.cr, 8, at[i].x, at[i].y - 14, 0.5, 0, 1, true);
    }
}

void Chained(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 0);
    Tut_Track t(f.X(-0.1), f.Y(0.7), f.X(0.3), f.Y(0.5), f.X(0.7), f.Y(0.9), f.X(1.1), f.Y(0.6));
    Tut_Groove(k.cr, t, 0);
    // Pearls 3 and 4 carry kind 6, which Tut_ChainOf draws under their balls.
    auto at = Tut_ChainOf(k, t, 8, {5, 2, 2, 2, 0, 1, 3, 4}, {-1, -1, -1, 6, 6, -1, -1, -1});
    // Big: the chained pearl, whose first match only breaks the chain.
    double cx = f.X(0.5), cy = f.Y(0.3);
    Gen_Glow(k.cr, cx, cy, 34, {0.9, 0.9, 1}, 0.4);
    // The chain is drawn first so the ball lies over it, both at radius 22 instead of kTutR.
    k.Chain(cx, cy, 22);
    k.Pearl(2, cx, cy, 0, 22);
    Tut_Halo(k.cr, at[3].x, at[3].y, Gen_PearlColor(2));
}

void Score(Tut_Kit& k, const Frame& f) {
    Tut_Card(k.cr, f.x, f.y, f.w, f.h, 4);
    Tut_Track t(f.X(-0.1), f.Y(0.85), f.X(0.3), f.Y(0.7), f.X(0.7), f.Y(1.0), f.X(1.1), f.Y(0.8));
    Tut_Groove(k.cr, t, 4);
    // Emblem 7 sits on pearl 1 and emblem 8 on pearl 5.
    Tut_ChainOf(k, t, 8, {0, 3, 3, 5, 1, 4, 2, 0}, {-1, 7, -1, -1, -1, 8, -1, -1});
    const struct {
        double u;
        int color, kind;
        const char* text;
    } big[2] = {{0.28, 3, 7, "x2"}, {0.72, 4, 8, "x3"}};
    const Tut_Sprite& wave = k.Get(".\\images\\FX\\circle_wave.png");
    for (const auto& b : big) {
        double x = f.X(b.u), y = f.Y(0.4);
        // Each big copy sits on a gold-tinted wave at frame 10, at radius 20, with its label 24
        // pixels above.
        wave.Tint(k.cr, 10, x, y, 1.1, kGold, 0.7);
        k.Pearl(b.color, x, y, 0, 20);
        k.Emblem(b.kind, x, y, 20);
        Tut_Label(k.cr, x, y - 24, 20, b.text, kGold);
    }
}
} // namespace

bool Tut_DrawScene(Tut_Kit& kit, int id, double x, double y, double w, double h) {
    // Ids without a case fall to default and return false; each case draws its scene and returns
    // true through the comma operator. Ids 9, 10 and 11 share one scene, at hammer levels 1, 2 and
    // 3.
    Frame f = {x, y, w, h};
    switch (id) {
    case 2:
        return Reverse(kit, f), true;
    case 3:
        return Joker(kit, f), true;
    case 5:
        return Hammer_Ready(kit, f), true;
    case 8:
        return Freeze(kit, f), true;
    case 9:
        return Hammer_Strike(kit, f, 1), true;
    case 10:
        return Hammer_Strike(kit, f, 2), true;
    case 11:
        return Hammer_Strike(kit, f, 3), true;
    case 12:
        return Fireball(kit, f), true;
    case 13:
        return Area_Bomb(kit, f), true;
    case 14:
        return Precision(kit, f), true;
    case 15:
        return Flame_Orb(kit, f), true;
    case 16:
        return Coin(kit, f), true;
    case 17:
        return Artefact(kit, f), true;
    case 18:
        return Stardust(kit, f), true;
    case 19:
        return Chained(kit, f), true;
    case 20:
        return Score(kit, f), true;
    default:
        return false;
    }
}
