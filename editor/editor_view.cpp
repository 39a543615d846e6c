// The editor's picture, in screen units.
#include "editor/editor_view.h"
#include <cmath>
#include <cstdio>
#include "chain/piece.h"
#include "editor/editor_ui.h"
#include "engine/fonts.h"
#include "engine/gfx.h"

namespace {
// Each segment is drawn as this many straight lines, which sets how smooth curves look on screen.
constexpr int kCurveSteps = 24;  // lines per drawn segment
constexpr float kPointR = 6;     // drawn radius of a control point
constexpr float kHandleR = 4;    // drawn radius of a handle
constexpr int kPanelH = 46;      // the figures panel at the bottom
constexpr int kPanelFont = 2;    // 16 px
constexpr int kHelpFont = 3;     // 18 px

// One colour per track, light enough on every backdrop.
const int kTrackRgb[4][3] = {{255, 214, 90}, {120, 220, 255}, {255, 130, 200}, {150, 255, 140}};

// Scales each channel by shade. At 0.6, tracks that are not selected are drawn dimmer than the
// selected one.
void Rgb(const int* c, float shade) {
    Gfx_SetColor(int(c[0] * shade), int(c[1] * shade), int(c[2] * shade));
}

// The oval's box starts at (x-r, y-r) and is 2r wide and tall, which centres the shape on (x,y).
void Disc(float x, float y, float r) {
    Gfx_DrawOval(x - r, y - r, 2 * r, 2 * r);
}

void Ring(float x, float y, float r, float w) {
    // The circle is approximated by 32 chords drawn at width w. The line width is then set back to
    // 1 so later lines are not affected.
    constexpr int kSteps = 32;
    Gfx_SetLineWidth(w);
    for (int i = 0; i < kSteps; ++i) {
        float a0 = 6.2831853f * i / kSteps, a1 = 6.2831853f * (i + 1) / kSteps;
        Gfx_DrawLine(x + r * std::cos(a0), y + r * std::sin(a0), x + r * std::cos(a1), y + r * std::sin(a1));
    }
    Gfx_SetLineWidth(1);
}

void Draw_Curve(const PathFile_Track& t, float width) {
    Gfx_SetLineWidth(width);
    for (int seg = 0; seg + 1 < t.pts_count; ++seg) {
        // The strip starts at the segment's first point, which is where the curve lies at u = 0. A
        // track with fewer than two points draws nothing.
        float px = t.pts[seg].x, py = t.pts[seg].y;
        for (int i = 1; i <= kCurveSteps; ++i) {
            float x, y;
            Editor_Curve_At(t, seg, float(i) / kCurveSteps, x, y);
            Gfx_DrawLine(px, py, x, y);
            px = x, py = y;
        }
    }
    Gfx_SetLineWidth(1);
}

void Draw_Handles(const PathFile_Point& p) {
    Gfx_SetColor(255, 255, 255);
    // A line runs from the point to each handle. The in-handle (bz1) is drawn blue and the
    // out-handle (bz2) orange.
    Gfx_DrawLine(float(p.x), float(p.y), float(p.bz1_x), float(p.bz1_y));
    Gfx_DrawLine(float(p.x), float(p.y), float(p.bz2_x), float(p.bz2_y));
    Gfx_SetColor(90, 200, 255);
    Disc(float(p.bz1_x), float(p.bz1_y), kHandleR);
    Gfx_SetColor(255, 150, 60);
    Disc(float(p.bz2_x), float(p.bz2_y), kHandleR);
}

void Draw_Mark(const PathFile_Track& t, int point, const char* text, int r, int g, int b) {
    // An index outside the track's points draws no label, so -1 and stale indices are skipped.
    if (point < 0 || point >= t.pts_count) return;
    Gfx_SetColor(r, g, b);
    Gfx_DrawText(text, float(t.pts[point].x + 8), float(t.pts[point].y - 22));
}

// The start where pearls come in and the hole they must not reach.
void Draw_Ends(const PathFile_Track& t) {
    // An empty track draws no ends. One point draws only the start ring; the hole needs at least a
    // second point.
    if (t.pts_count < 1) return;
    const PathFile_Point& a = t.pts[0];
    Gfx_SetColor(80, 230, 110);
    Ring(float(a.x), float(a.y), PIECE_RADIUS + 4, 3);
    if (t.pts_count < 2) return;
    const PathFile_Point& e = t.pts[t.pts_count - 1];
    // A dark disc is drawn first and a gold ring around it, so the hole reads as an opening in the
    // board.
    Gfx_SetColor(20, 16, 14);
    Disc(float(e.x), float(e.y), PIECE_RADIUS + 6);
    Gfx_SetColor(200, 170, 90);
    Ring(float(e.x), float(e.y), PIECE_RADIUS + 6, 2);
}

void Draw_Track(const Editor_Ui& ui, int i) {
    const PathFile_Track& t = ui.session->level.paths.tracks[i];
    bool selected = i == ui.track;
    // Colours repeat every four tracks, so track 5 shares track 1's colour.
    const int* c = kTrackRgb[i % 4];
    // A wider, translucent black stroke goes under the coloured one as a shadow: 7 over 3 for the
    // selected track, 5 over 2 for the others.
    Gfx_SetColor(0, 0, 0);
    Gfx_SetAlpha(0.45f);
    Draw_Curve(t, selected ? 7.0f : 5.0f);
    Gfx_SetAlpha(1);
    Rgb(c, selected ? 1.0f : 0.6f);
    Draw_Curve(t, selected ? 3.0f : 2.0f);
    Draw_Ends(t);
    for (int p = 0; p < t.pts_count; ++p) {
        bool chosen = selected && p == ui.point;
        Gfx_SetColor(0, 0, 0);
        // The black disc, 1.5 larger, gives each point an outline. The chosen point is drawn white
        // and 1 larger.
        Disc(float(t.pts[p].x), float(t.pts[p].y), kPointR + 1.5f);
        if (chosen)
            Gfx_SetColor(255, 255, 255);
        else
            Rgb(c, selected ? 1.0f : 0.6f);
        Disc(float(t.pts[p].x), float(t.pts[p].y), chosen ? kPointR + 1 : kPointR);
    }
    // The mark labels need a font selected before Gfx_DrawText is called.
    Font_Select(kPanelFont);
    Draw_Mark(t, PathFile_End_Zone(t), "end zone", 255, 180, 60);
    Draw_Mark(t, PathFile_Alarm(t), "alarm", 255, 90, 80);
    // Handles appear only for the selected track, and only when its selected point is valid.
    if (selected && ui.point >= 0 && ui.point < t.pts_count) Draw_Handles(t.pts[ui.point]);
}

void Draw_Gun(const Editor_Ui& ui) {
    const LevelFile_Data& s = ui.session->level.settings;
    Gfx_SetColor(0, 0, 0);
    Gfx_SetAlpha(0.35f);
    // A translucent shadow with radius 34 goes under the ring, with a 24-unit cross marking the
    // exact gun position.
    Disc(float(s.gun_x), float(s.gun_y), 34);
    Gfx_SetAlpha(1);
    Gfx_SetColor(230, 200, 120);
    Ring(float(s.gun_x), float(s.gun_y), 34, 3);
    Gfx_DrawLine(float(s.gun_x - 12), float(s.gun_y), float(s.gun_x + 12), float(s.gun_y));
    Gfx_DrawLine(float(s.gun_x), float(s.gun_y - 12), float(s.gun_x), float(s.gun_y + 12));
}

// The places where artefacts may show up: a gold diamond each.
void Draw_Artefacts(const Editor_Ui& ui) {
    const LevelFile_Data& s = ui.session->level.settings;
    for (int i = 0; i < s.art_count; ++i) {
        float x = float(s.art[i].x), y = float(s.art[i].y);
        Gfx_SetColor(255, 214, 90);
        Gfx_DrawLine(x - 9, y, x, y - 9);
        Gfx_DrawLine(x, y - 9, x + 9, y);
        Gfx_DrawLine(x + 9, y, x, y + 9);
        Gfx_DrawLine(x, y + 9, x - 9, y);
        Gfx_DrawText("artefact", x + 12, y - 10);
    }
}

std::string Track_Line(const Editor_Ui& ui) {
    const PathFile_Data& paths = ui.session->level.paths;
    if (paths.count == 0) return "No track yet: click the board to lay the first point.";
    // When any track exists, this relies on ui.track being below paths.count.
    const PathFile_Track& t = paths.tracks[ui.track];
    char buf[200];
    // The pearl count is the length divided by one pearl's diameter, truncated. Were PIECE_RADIUS
    // 16, a 1000-unit track would show 31 pearls. snprintf truncates at 200 characters.
    std::snprintf(buf, sizeof buf, "Track %d of %d: %d points, %.0f units (%d pearls)", ui.track + 1, paths.count,
                  t.pts_count, ui.length[ui.track], int(ui.length[ui.track] / (2 * PIECE_RADIUS)));
    std::string line = buf;
    // The point part appears only for a valid selection and is shown 1-based.
    if (ui.point >= 0 && ui.point < t.pts_count) {
        std::snprintf(buf, sizeof buf, "   point %d: layer %d, speed %d", ui.point + 1, t.pts[ui.point].z,
                      t.pts[ui.point].speed);
        line += buf;
    }
    return line;
}
} // namespace

void Editor_Curve_At(const PathFile_Track& t, int seg, float u, float& x, float& y) {
    const PathFile_Point& a = t.pts[seg];
    const PathFile_Point& b = t.pts[seg + 1];
    float v = 1 - u;
    // These are the cubic Bernstein weights. At u = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At u = 0
    // the result is a, and at u = 1 it is b. The caller must keep seg below pts_count - 1.
    float k0 = v * v * v, k1 = 3 * v * v * u, k2 = 3 * v * u * u, k3 = u * u * u;
    // The control points are a, a's out-handle, b's in-handle and b. This is why a point's bz2
    // shapes the segment after it and bz1 the segment before it.
    x = k0 * a.x + k1 * a.bz2_x + k2 * b.bz1_x + k3 * b.x;
    y = k0 * a.y + k1 * a.bz2_y + k2 * b.bz1_y + k3 * b.y;
}

void Editor_View_Board(const Editor_Ui& ui) {
    // The board is drawn without blending. With no carved art, an 800x600 dark green rectangle
    // fills the screen instead.
    Gfx_SetBlend(BLEND_SOLID);
    Gfx_SetColor(255, 255, 255);
    if (ui.art.board)
        Gfx_DrawImage(ui.art.board, 0, 0, 0);
    else {
        Gfx_SetColor(40, 52, 44);
        Gfx_DrawRect(0, 0, 800, 600);
    }
    // Blending is left in alpha mode for the layers drawn after the board.
    Gfx_SetBlend(BLEND_ALPHA);
}

void Editor_View_Tracks(const Editor_Ui& ui) {
    Gfx_SetBlend(BLEND_ALPHA);
    const PathFile_Data& paths = ui.session->level.paths;
    // The other tracks are drawn first and the selected one last, so it lies on top. The bound
    // check on the next line skips it when there is no such track.
    for (int i = 0; i < paths.count; ++i)
        if (i != ui.track) Draw_Track(ui, i);
    if (ui.track < paths.count) Draw_Track(ui, ui.track);
    Draw_Gun(ui);
    Draw_Artefacts(ui);
    Gfx_SetColor(255, 255, 255);
}

void Editor_View_Panel(const Editor_Ui& ui) {
    Gfx_SetBlend(BLEND_ALPHA);
    Gfx_SetColor(10, 14, 30);
    Gfx_SetAlpha(0.78f);
    // The panel is the bottom 46 units of the 600-unit screen, with text lines at offsets 4 and
    // 24.
    Gfx_DrawRect(0, float(600 - kPanelH), 800, float(kPanelH));
    Gfx_SetAlpha(1);
    Font_Select(kPanelFont);
    Gfx_SetColor(240, 230, 200);
    Gfx_DrawText(Track_Line(ui), 10, float(600 - kPanelH + 4));
    std::string second = "\"" + ui.name + "\"   ";
    // Priority order: a message still being shown, then the reason the level cannot be played,
    // then the ready line.
    if (ui.message_ms > 0) {
        Gfx_SetColor(255, 240, 140);
        second += ui.message;
    } else if (!ui.check.empty()) {
        Gfx_SetColor(255, 150, 130);
        second += ui.check;
    } else {
        Gfx_SetColor(150, 240, 150);
        second += "Ready to play.   F1: help";
    }
    Gfx_DrawText(second, 10, float(600 - kPanelH + 24));
    Gfx_SetColor(255, 255, 255);
}

void Editor_View_Rating(const Editor_Rating& r) {
    constexpr float kX = 370, kY = 8, kW = 422, kH = 142;
    // This is indexed by profile, so its order must match the figures array.
    static const char* const kWho[EDITOR_RATE_PROFILES] = {"Expert", "Casual"};
    Gfx_SetBlend(BLEND_ALPHA);
    Gfx_SetColor(10, 14, 30);
    Gfx_SetAlpha(0.82f);
    Gfx_DrawRect(kX, kY, kW, kH);
    Gfx_SetAlpha(1);
    Font_Select(kPanelFont);
    Gfx_SetColor(255, 214, 90);
    Gfx_DrawText(r.running ? "Rating: the built-in players are trying it..."
                           : "Rating: " + std::to_string(EDITOR_RATE_SEEDS) + " tries by each player",
                 kX + 10, kY + 6);
    // Losses are summed only over players whose figures are ok.
    int hole = 0, cap = 0;
    for (int p = 0; p < EDITOR_RATE_PROFILES; ++p) {
        const Editor_Rating_Figures& f = r.figures[p];
        std::string line = std::string(kWho[p]) + ": ";
        if (!f.ok) {
            line += r.running ? "..." : "no figures";
        } else {
            line += "wins " + std::to_string(f.won) + " of " + std::to_string(f.tries);
            // The win time in ms is divided by 1000 before Time_Format is called.
            if (f.won > 0) line += ", " + Time_Format(f.win_ms / 1000) + " to win";
            hole += f.hole, cap += f.cap;
        }
        Gfx_SetColor(240, 230, 200);
        Gfx_DrawText(line, kX + 10, kY + 32 + 24 * float(p));
    }
    // The loss totals and the comparison line are drawn only once the rating has finished.
    if (!r.running) {
        Gfx_SetColor(255, 170, 150);
        Gfx_DrawText("Lost: " + std::to_string(hole) + " in the hole, " + std::to_string(cap) + " at the time cap",
                     kX + 10, kY + 84);
        Gfx_SetColor(160, 220, 255);
        Gfx_DrawText(r.compared, kX + 10, kY + 108);
    }
    Gfx_SetColor(255, 255, 255);
}

void Editor_View_Help() {
    static const char* const kLines[] = {
        "Level editor",
        "",
        "Click the board: a new point at the end of the track",
        "Ctrl + click: a new point after the selected one",
        "Drag a point, a handle or the gun to move it",
        "Shift + drag a handle: move it alone (a corner)",
        "Right click or Delete: remove the selected point",
        "N: new track        Tab: next track",
        "Page Up / Page Down: the point's draw layer",
        "+ / -: the speed from the selected point on",
        "E: end zone here    A: alarm here (again: default)",
        "B: backdrop    Space: pause the pearls    Home: again",
        "L: level settings (colours, goal, power-ups, waves)",
        "T: an artefact place here    Shift+T: remove it",
        "U: a bridge over the track here    Shift+U: remove it",
        "R: rate it (the built-in players try it in the background)",
        "P: play the level    Ctrl+S: save    F2: its name",
        "Ctrl+O: open one of your levels",
        "Ctrl+Z: undo    Ctrl+Y: redo",
        "Esc: main menu      F1: close this help",
    };
    Gfx_SetBlend(BLEND_ALPHA);
    Gfx_SetColor(8, 12, 28);
    Gfx_SetAlpha(0.88f);
    Gfx_DrawRect(120, 40, 560, 500);
    Gfx_SetAlpha(1);
    Font_Select(kHelpFont);
    // Twenty lines at 24 units apart, starting at 56, put the last one at 512, inside the box that
    // ends at 540.
    float y = 56;
    for (const char* line : kLines) {
        // The title is recognised by pointer identity with the first entry and drawn in gold. All
        // other lines are pale.
        Gfx_SetColor(line == kLines[0] ? 255 : 235, line == kLines[0] ? 214 : 230, line == kLines[0] ? 90 : 210);
        Gfx_DrawText(line, 145, y);
        y += 24;
    }
    Gfx_SetColor(255, 255, 255);
}
