// Laying artefact places and bridges with the pointer.
#include "editor/editor_tools.h"
#include <algorithm>
#include <string>
#include "carve/carve_board.h"
#include "editor/editor_settings.h"
#include "editor/editor_ui.h"
#include "editor/editor_waves.h"

namespace {
constexpr int kReach = 30; // how near the pointer must be to an artefact place to take it

int Dist2(int x, int y, int px, int py) {
    return (x - px) * (x - px) + (y - py) * (y - py);
}

// The draw layer of the track's point nearest to (x, y); -1 when it has no point.
int Nearest_Layer(const PathFile_Track& t, int x, int y) {
    int best = -1, best_d = 0;
    for (int p = 0; p < t.pts_count; ++p) {
        int d = Dist2(x, y, t.pts[p].x, t.pts[p].y);
        if (best < 0 || d < best_d) best = p, best_d = d;
    }
    return best < 0 ? -1 : t.pts[best].z;
}

// One above the highest image number any track's elements use, so each bridge is carved on
// its own.
int Free_Image(const PathFile_Data& paths) {
    int top = 0;
    for (int i = 0; i < paths.count; ++i)
        for (int k = 0; k < paths.tracks[i].elems_count; ++k)
            top = std::max(top, paths.tracks[i].elems[k].img);
    return top + 1;
}

bool Remove_Bridges(Editor_Ui& ui, int x, int y) {
    Editor_Session& s = *ui.session;
    bool changed = false;
    Editor_Drag_Begin(s);
    for (int i = 0; i < s.level.paths.count; ++i) {
        const PathFile_Track& t = s.level.paths.tracks[i];
        for (int k = t.elems_count - 1; k >= 0; --k) {
            const PathFile_Elem& e = t.elems[k];
            if (x >= e.x && x < e.x + CARVE_ELEM_W && y >= e.y && y < e.y + CARVE_ELEM_H)
                changed |= Editor_Delete_Elem(s, i, k);
        }
    }
    Editor_Drag_End(s);
    if (changed) Editor_Say("The bridge is gone.");
    return changed;
}
} // namespace

bool Editor_Tool_Artefact(Editor_Ui& ui, int x, int y, bool remove) {
    Editor_Session& s = *ui.session;
    if (!remove) return Editor_Add_Artefact(s, x, y) >= 0;
    const LevelFile_Data& st = s.level.settings;
    for (int i = 0; i < st.art_count; ++i)
        if (Dist2(x, y, st.art[i].x, st.art[i].y) <= kReach * kReach) return Editor_Delete_Artefact(s, i);
    return false;
}

bool Editor_Tool_Bridge(Editor_Ui& ui, int x, int y, bool remove) {
    if (remove) return Remove_Bridges(ui, x, y);
    Editor_Session& s = *ui.session;
    const PathFile_Data& paths = s.level.paths;
    int layer = ui.track < paths.count ? Nearest_Layer(paths.tracks[ui.track], x, y) : -1;
    if (layer < 0) {
        Editor_Say("A bridge goes over a track: lay one first.");
        return false;
    }
    PathFile_Elem e;
    e.x = x - CARVE_ELEM_W / 2;
    e.y = y - CARVE_ELEM_H / 2;
    e.z = layer + 1;
    e.img = Free_Image(paths);
    if (Editor_Add_Elem(s, ui.track, e) < 0) {
        Editor_Say("A track holds at most 32 board elements.");
        return false;
    }
    Editor_Say("Bridge over track " + std::to_string(ui.track + 1) + ", layer " + std::to_string(e.z) +
               ": Page Up lifts a crossing track over it.");
    return true;
}
