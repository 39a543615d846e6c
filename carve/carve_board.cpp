// Carving a level's board art: the ground, then a groove along every track, a mouth where
// pearls enter and a hole at the end, then a vignette; and the element images (bridges) that
// cover a track where it passes under. Nothing on a board may read as text: mirrored levels
// flip the image.
#include "carve/carve_board.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include "carve/carve_theme.h"
#include "carve/carve_track.h"
#include "content/manifest.h"

namespace {
int Pack_Of(int pack) {
    return pack >= 0 && pack < kManifestPackCount ? pack : 0;
}

// The centre line as a Cairo path, every third sample.
void Line_Path(cairo_t* cr, const Carve_Line& line) {
    cairo_new_path(cr);
    for (size_t i = 0; i < line.size(); i += 3)
        cairo_line_to(cr, line[i].x, line[i].y);
    cairo_line_to(cr, line.back().x, line.back().y);
}

void Stroke_Line(cairo_t* cr, const Carve_Line& line, double w, Carve_Rgb c, double a, double dx = 0,
                 double dy = 0) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    Line_Path(cr, line);
    cairo_restore(cr);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Carve_SetColor(cr, c, a);
    cairo_stroke(cr);
}

// The groove of one track: shadow, rim with a lit edge, channel and its floor.
void Groove(cairo_t* cr, const Carve_Line& line, const Carve_Theme& t) {
    Stroke_Line(cr, line, 54, {0, 0, 0}, 0.35, 3, 4);
    Stroke_Line(cr, line, 48, Carve_Mix(t.rim, {0, 0, 0}, 0.55), 1);
    Stroke_Line(cr, line, 44, t.rim, 1);
    Stroke_Line(cr, line, 40, Carve_Mix(t.rim, {1, 1, 1}, 0.35), 0.6, -1, -1.5);
    Stroke_Line(cr, line, 38, t.rim, 1, 0.5, 0.5);
    Stroke_Line(cr, line, 33, Carve_Mix(t.groove, {0, 0, 0}, 0.4), 1);
    Stroke_Line(cr, line, 30, t.groove, 1, 0.8, 1.2);
    // A thin glow along both walls of the floor (light, water glint, lava).
    Stroke_Line(cr, line, 26, t.glow, t.glow_alpha, 0.5, 0.8);
    Stroke_Line(cr, line, 22, t.floor, 1, 0.5, 0.8);
}

// A round opening ringed with the rim colour; `depth` darkens its inside (a hole is deeper
// than a mouth).
void Opening(cairo_t* cr, double x, double y, double r, const Carve_Theme& t, double depth) {
    Carve_Glow(cr, x + 3, y + 4, r + 14, {0, 0, 0}, 0.6);
    Carve_Ring(cr, x, y, r + 3, 10, Carve_Mix(t.rim, {0, 0, 0}, 0.5), 1);
    Carve_Ring(cr, x, y, r + 3, 7, t.rim, 1);
    Carve_Ring(cr, x - 0.8, y - 1, r + 3.5, 2, Carve_Mix(t.rim, {1, 1, 1}, 0.45), 0.8);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + r * 0.15, y + r * 0.2, 0, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.55 + 0.35 * (1 - depth), 0.02, 0.02, 0.03);
    Carve_Rgb edge = Carve_Mix(t.groove, {0, 0, 0}, 0.3 + 0.4 * depth);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Carve_Ring(cr, x, y, r + 9, 1.5, t.glow, t.glow_alpha * 0.8);
}

// Start of the visible track: the first sample at least 10 units inside the screen.
size_t First_Visible(const Carve_Line& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].x > 10 && line[i].x < 790 && line[i].y > 10 && line[i].y < 590) return i;
    return 0;
}

void Draw_Tracks(cairo_t* cr, const std::vector<Carve_Line>& lines, const Carve_Theme& t) {
    for (const auto& line : lines)
        if (!line.empty()) Groove(cr, line, t);
    for (const auto& line : lines) {
        if (line.empty()) continue;
        const Carve_Sample& m = line[First_Visible(line)];
        Opening(cr, m.x, m.y, 21, t, 0.4);
        Opening(cr, line.back().x, line.back().y, 23, t, 1);
    }
}

// The ground of the last board carved, kept because it costs most of a carve and does not
// depend on the tracks: carving again while the tracks are edited only draws the grooves.
// Every carve starts from a copy of a painted ground's bytes, whether it painted them just now
// or not. The generator carves on two threads: the painting itself runs outside the lock.
struct Ground_Cache {
    std::mutex lock;
    int pack = -1, board = 0;
    std::vector<unsigned char> bytes; // the surface's rows as Cairo keeps them
};
Ground_Cache g_ground;

void Ground(Carve_Canvas& c, int pack, int board) {
    size_t size = static_cast<size_t>(cairo_image_surface_get_stride(c.surface)) * c.h;
    cairo_surface_flush(c.surface);
    unsigned char* to = cairo_image_surface_get_data(c.surface);
    std::unique_lock<std::mutex> hold(g_ground.lock);
    bool kept = g_ground.pack == pack && g_ground.board == board && g_ground.bytes.size() == size;
    if (kept) std::memcpy(to, g_ground.bytes.data(), size);
    hold.unlock();
    if (!kept) {
        Carve_Canvas fresh(c.w, c.h);
        Carve_Rng rng(Manifest_BoardBgName(pack, board));
        Carve_PaintGround(fresh, pack, board, rng);
        cairo_surface_flush(fresh.surface);
        const unsigned char* painted = cairo_image_surface_get_data(fresh.surface);
        std::memcpy(to, painted, size);
        hold.lock();
        g_ground.bytes.assign(painted, painted + size);
        g_ground.pack = pack, g_ground.board = board;
    }
    cairo_surface_mark_dirty(c.surface);
}

void Vignette(Carve_Canvas& c) {
    // A soft vignette keeps the eye on the board's middle.
    cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 260, 400, 300, 560);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
    cairo_rectangle(c.cr, 0, 0, 800, 600);
    cairo_set_source(c.cr, v);
    cairo_fill(c.cr);
    cairo_pattern_destroy(v);
}

// The track point nearest to (x, y) over all tracks, with the track's heading there.
bool Nearest(const std::vector<Carve_Line>& lines, double x, double y, double& px, double& py,
             double& angle) {
    double best = 1e18;
    for (const auto& line : lines)
        for (size_t i = 0; i + 1 < line.size(); i += 2) {
            double d = std::hypot(line[i].x - x, line[i].y - y);
            if (d >= best) continue;
            best = d;
            px = line[i].x;
            py = line[i].y;
            size_t j = std::min(line.size() - 1, i + 8), k = i >= 8 ? i - 8 : 0;
            angle = std::atan2(line[j].y - line[k].y, line[j].x - line[k].x);
        }
    return best < 1e17;
}

const PathFile_Elem* First_Elem(const PathFile_Data* paths, int img) {
    for (int i = 0; paths && i < paths->count && i < PATHS_MAX; ++i) {
        const PathFile_Track& t = paths->tracks[i];
        for (int k = 0; k < t.elems_count && k < PATH_GELEMS_MAX; ++k)
            if (t.elems[k].img == img) return &t.elems[k];
    }
    return nullptr;
}

std::vector<Carve_Line> Lines_Of(const Carve_Input& in) {
    return in.paths ? Carve_TrackLines(*in.paths) : std::vector<Carve_Line>();
}

// FNV-1a over 32-bit words.
struct Fingerprint {
    uint64_t h = 14695981039346656037ull;
    void Add(int v) {
        for (int i = 0; i < 4; ++i)
            h = (h ^ ((static_cast<uint32_t>(v) >> (8 * i)) & 255)) * 1099511628211ull;
    }
};
} // namespace

void Carve_Board(const Carve_Input& in, Carve_Picture& out) {
    int pack = Pack_Of(in.pack);
    Carve_Canvas c(CARVE_BOARD_W, CARVE_BOARD_H);
    Ground(c, pack, in.board);
    Draw_Tracks(c.cr, Lines_Of(in), Carve_ThemeOf(pack));
    Vignette(c);
    out.w = c.w, out.h = c.h;
    c.To_Argb(out.argb);
}

void Carve_Elem(const Carve_Input& in, int img, Carve_Picture& out) {
    int pack = Pack_Of(in.pack);
    Carve_Canvas c(CARVE_ELEM_W, CARVE_ELEM_H);
    Carve_Rng rng(Manifest_BoardElemName(pack, in.board, img));
    double cx = c.w / 2.0, cy = c.h / 2.0, angle = 0;
    if (const PathFile_Elem* el = First_Elem(in.paths, img)) {
        double px = 0, py = 0;
        if (Nearest(Lines_Of(in), el->x + cx, el->y + cy, px, py, angle)) cx = px - el->x, cy = py - el->y;
    }
    Carve_DrawBridge(c, cx, cy, angle, pack, Carve_ThemeOf(pack), rng);
    out.w = c.w, out.h = c.h;
    c.To_Argb(out.argb);
}

void Carve_Elems(const Carve_Input& in, std::map<int, Carve_Picture>& out) {
    out.clear();
    std::set<int> imgs;
    for (int i = 0; in.paths && i < in.paths->count && i < PATHS_MAX; ++i) {
        const PathFile_Track& t = in.paths->tracks[i];
        for (int k = 0; k < t.elems_count && k < PATH_GELEMS_MAX; ++k)
            imgs.insert(t.elems[k].img);
    }
    for (int img : imgs)
        Carve_Elem(in, img, out[img]);
}

void Carve_Level(const Carve_Input& in, Carve_Art& out) {
    Carve_Board(in, out.board);
    Carve_Elems(in, out.elems);
}

uint64_t Carve_Key(const Carve_Input& in) {
    Fingerprint f;
    f.Add(Pack_Of(in.pack));
    f.Add(in.board);
    for (int i = 0; in.paths && i < in.paths->count && i < PATHS_MAX; ++i) {
        const PathFile_Track& t = in.paths->tracks[i];
        f.Add(t.pts_count);
        for (int k = 0; k < t.pts_count && k < PATH_POINTS_MAX; ++k)
            for (int v :
                 {t.pts[k].x, t.pts[k].y, t.pts[k].bz1_x, t.pts[k].bz1_y, t.pts[k].bz2_x, t.pts[k].bz2_y})
                f.Add(v);
        f.Add(t.elems_count);
        for (int k = 0; k < t.elems_count && k < PATH_GELEMS_MAX; ++k)
            for (int v : {t.elems[k].x, t.elems[k].y, t.elems[k].img})
                f.Add(v);
    }
    return f.h;
}
