// Editor input: the pointer (play/pointer's edges, consumed like a widget would) and the keys.
#include "editor/editor_input.h"
#include "content/level_catalogue.h"
#include "content/manifest.h"
#include "editor/editor_boxes.h"
#include "editor/editor_files.h"
#include "editor/editor_preview.h"
#include "editor/editor_settings.h"
#include "editor/editor_settings_panel.h"
#include "editor/editor_tools.h"
#include "editor/editor_tracks.h"
#include "editor/editor_ui.h"
#include "engine/input.h"
#include "play/pointer.h"

namespace {
constexpr int kPickPoint = 9;  // how near the pointer must be to a point, units
constexpr int kPickHandle = 7; // ... to a handle
constexpr int kPickGun = 30;   // ... to the gun's centre
constexpr int kSpeedStep = 5;  // + / - change the speed by this much
constexpr int kVkPageUp = 33, kVkPageDown = 34, kVkHome = 36, kVkLAlt = 164, kVkRAlt = 165;

bool Near(int x, int y, int px, int py, int r) {
    // Squared distances avoid a square root; a point exactly r away still counts.
    return (x - px) * (x - px) + (y - py) * (y - py) <= r * r;
}

bool Ctrl() {
    return Key_Down(VK_LCONTROL) || Key_Down(VK_RCONTROL);
}
bool Shift() {
    return Key_Down(VK_LSHIFT) || Key_Down(VK_RSHIFT);
}
bool Alt() {
    return Key_Down(kVkLAlt) || Key_Down(kVkRAlt);
}

int Pick_Point(const PathFile_Track& t, int x, int y) {
    // The search runs from the last point down, so among overlapping points the highest index
    // wins.
    for (int p = t.pts_count - 1; p >= 0; --p)
        if (Near(x, y, t.pts[p].x, t.pts[p].y, kPickPoint)) return p;
    return -1;
}

// The selected track and point still exist after an undo, a deletion or a new level.
void Keep_Selection(Editor_Ui& ui) {
    const PathFile_Data& paths = ui.session->level.paths;
    // After the last track goes, the selection moves to the new last one, or to 0 when none is
    // left.
    if (ui.track >= paths.count) ui.track = paths.count > 0 ? paths.count - 1 : 0;
    int pts = ui.track < paths.count ? paths.tracks[ui.track].pts_count : 0;
    // ui.point may become -1, meaning no point is selected.
    if (ui.point >= pts) ui.point = pts - 1;
}

bool Press(Editor_Ui& ui) {
    Editor_Session& s = *ui.session;
    Editor_Grab g = Editor_Pick(ui, PtrX, PtrY);
    if (g.kind != EDITOR_GRAB_NONE) {
        // A gun grab leaves the track and point selection alone, since the gun belongs to no
        // track.
        if (g.kind != EDITOR_GRAB_GUN) ui.track = g.track, ui.point = g.point;
        ui.drag = g;
        // Moves made until release are recorded as one step. The return is false because nothing
        // has changed yet.
        Editor_Drag_Begin(s);
        return false;
    }
    // The first click on an empty level makes a track. If none can be added, the click does
    // nothing.
    if (s.level.paths.count == 0 && Editor_Add_Track(s) < 0) return false;
    // Ctrl-click inserts after the selected point; a plain click appends to the track.
    int after = Ctrl() && ui.point >= 0 ? ui.point : EDITOR_AT_END;
    int p = Editor_Add_Point(s, ui.track, after, PtrX, PtrY);
    if (p < 0) {
        Editor_Say("The track holds no more points.");
        return false;
    }
    // The new point becomes the selection, so a following Ctrl-click inserts after it.
    ui.point = p;
    return true;
}

bool Drag(Editor_Ui& ui) {
    Editor_Session& s = *ui.session;
    const Editor_Grab& g = ui.drag;
    switch (g.kind) {
    case EDITOR_GRAB_POINT:
        return Editor_Move_Point(s, g.track, g.point, PtrX, PtrY);
    case EDITOR_GRAB_HANDLE:
        // Shift or Alt is passed to Editor_Move_Handle as its last argument.
        return Editor_Move_Handle(s, g.track, g.point, g.handle, PtrX, PtrY, Shift() || Alt());
    case EDITOR_GRAB_GUN:
        return Editor_Set_Gun(s, PtrX, PtrY);
    default:
        return false;
    }
}

bool Pointer(Editor_Ui& ui) {
    bool changed = false;
    if (LeftHit) {
        LeftHit = 0;
        changed |= Press(ui);
    }
    // The grabbed item moves only on frames where the pointer moved.
    if (ui.drag.kind != EDITOR_GRAB_NONE && (PtrDX || PtrDY)) changed |= Drag(ui);
    // !LeftDown ends the drag even when no release edge was seen, so a drag cannot stay open after
    // the button is up.
    if (ui.drag.kind != EDITOR_GRAB_NONE && (LeftReleased || !LeftDown)) {
        LeftReleased = 0;
        ui.drag = Editor_Grab();
        Editor_Drag_End(*ui.session);
    }
    if (RightHit) {
        RightHit = 0;
        Editor_Grab g = Editor_Pick(ui, PtrX, PtrY);
        if (g.kind == EDITOR_GRAB_POINT && Editor_Delete_Point(*ui.session, g.track, g.point)) {
            // The point before the deleted one is selected, which is -1 when point 0 was deleted.
            ui.track = g.track, ui.point = g.point - 1;
            changed = true;
        }
    }
    return changed;
}

bool Point_Keys(Editor_Ui& ui) {
    Editor_Session& s = *ui.session;
    const PathFile_Track* t = Editor_Track(s.level, ui.track);
    // Point keys act only when a valid point is selected.
    if (!t || ui.point < 0 || ui.point >= t->pts_count) return false;
    const PathFile_Point& p = t->pts[ui.point];
    int tr = ui.track, pt = ui.point;
    // tr and pt are copied because p refers into the track, and that track changes once the point
    // is deleted.
    if (Key_Hit(VK_DELETE) || Key_Hit(VK_BACK)) {
        ui.point = pt - 1;
        return Editor_Delete_Point(s, tr, pt);
    }
    if (Key_Hit(kVkPageUp)) return Editor_Set_Layer(s, tr, pt, p.z + 1);
    if (Key_Hit(kVkPageDown)) return Editor_Set_Layer(s, tr, pt, p.z - 1);
    if (Key_Hit(VK_ADD) || Key_Hit(187)) return Editor_Set_Speed(s, tr, pt, p.speed + kSpeedStep);
    if (Key_Hit(VK_SUBTRACT) || Key_Hit(189)) return Editor_Set_Speed(s, tr, pt, p.speed - kSpeedStep);
    // E on the point that already holds the end zone clears it (-1); on any other point it moves
    // there. A works the same way for the alarm.
    if (Key_Hit('E')) return Editor_Set_End_Zone(s, tr, t->end_zone == pt ? -1 : pt);
    if (Key_Hit('A')) return Editor_Set_Alarm(s, tr, t->alarm == pt ? -1 : pt);
    return false;
}

void Save(Editor_Ui& ui) {
    std::string message;
    // The art's board picture is passed on, and Editor_Save carves one when it is null.
    if (Editor_Save(ui.session->level, ui.name, message, Editor_Art_Board(ui.art, ui.session->level)))
        Editor_Say("Saved as levels/" + Editor_CleanName(ui.name) + "/.");
    else
        Editor_Say("Not saved: " + message);
}

bool Ctrl_Keys(Editor_Ui& ui) {
    Editor_Session& s = *ui.session;
    // Ctrl+Shift+Z redoes as well as Ctrl+Y.
    if (Key_Hit_Ctrl('Z')) return Shift() ? Editor_Redo(s) : Editor_Undo(s);
    if (Key_Hit_Ctrl('Y')) return Editor_Redo(s);
    // Save and the open list return false, because they do not change the level.
    if (Key_Hit_Ctrl('S')) Save(ui);
    if (Key_Hit_Ctrl('O')) Editor_Box_OpenList(ui);
    return false;
}

// The next backdrop: the boards of the level's pack, then the next pack's.
bool Next_Board(Editor_Ui& ui) {
    const LevelFile_Data& st = ui.session->level.settings;
    // A pack outside the range starts from pack 0.
    int pack = st.pack >= 0 && st.pack < PACKS_COUNT ? st.pack : 0;
    int board = st.board + 1;
    // Going past the pack's last board wraps: with 3 boards, board 3 + 1 = 4 > 3 gives board 1 of
    // the next pack, and the last pack wraps to pack 0.
    if (board > Manifest_BoardCount(pack)) {
        pack = (pack + 1) % PACKS_COUNT;
        board = 1;
    }
    return Editor_Set_Board(*ui.session, pack, board, st.mirror);
}

bool Keys(Editor_Ui& ui) {
    Editor_Session& s = *ui.session;
    // Shortcuts count however soon Ctrl was let go; while it is held no plain key acts.
    bool changed = Ctrl_Keys(ui);
    if (changed || Ctrl()) return changed;
    if (Key_Hit(VK_F1)) ui.help = !ui.help;
    if (Key_Hit(VK_F2)) Editor_Box_Name(ui);
    if (Key_Hit(VK_SPACE)) ui.preview_paused = !ui.preview_paused;
    if (Key_Hit(kVkHome)) Editor_Preview_Start(s.level); // the pearls roll in again from the start
    if (Key_Hit('R')) {
        std::string message;
        if (!Editor_Rate_Start(ui.rating, ui.session->level, message)) Editor_Say("Can't rate it: " + message);
    }
    if (Key_Hit('N')) {
        int t = Editor_Add_Track(s);
        if (t < 0) {
            Editor_Say("A level holds at most 16 tracks.");
            return false;
        }
        ui.track = t, ui.point = -1;
        return true;
    }
    // Tab cycles through the tracks, back to 0 after the last, and clears the point selection.
    if (Key_Hit(VK_TAB) && s.level.paths.count > 0) {
        ui.track = (ui.track + 1) % s.level.paths.count;
        ui.point = -1;
    }
    if (Key_Hit('B')) return Next_Board(ui);
    if (Key_Hit('L')) Editor_Settings_Open(ui);
    if (Key_Hit('T')) return Editor_Tool_Artefact(ui, PtrX, PtrY, Shift());
    if (Key_Hit('U')) return Editor_Tool_Bridge(ui, PtrX, PtrY, Shift());
    // Point keys are checked last, and only when no key above returned.
    return Point_Keys(ui);
}
} // namespace

Editor_Grab Editor_Pick(const Editor_Ui& ui, int x, int y) {
    Editor_Grab g;
    const PathFile_Data& paths = ui.session->level.paths;
    const PathFile_Track* sel = ui.track < paths.count ? &paths.tracks[ui.track] : nullptr;
    if (sel && ui.point >= 0 && ui.point < sel->pts_count) {
        const PathFile_Point& p = sel->pts[ui.point];
        // When both handles lie under the pointer, the incoming one wins.
        int handle = Near(x, y, p.bz1_x, p.bz1_y, kPickHandle)   ? EDITOR_HANDLE_IN
                     : Near(x, y, p.bz2_x, p.bz2_y, kPickHandle) ? EDITOR_HANDLE_OUT
                                                                 : 0;
        if (handle) return {EDITOR_GRAB_HANDLE, ui.track, ui.point, handle};
    }
    for (int k = 0; k < paths.count; ++k) {
        // Starting from the selected track lets its points win over overlapping points of other
        // tracks.
        int t = (ui.track + k) % paths.count; // the selected track first
        int p = Pick_Point(paths.tracks[t], x, y);
        if (p >= 0) return {EDITOR_GRAB_POINT, t, p, 0};
    }
    const LevelFile_Data& s = ui.session->level.settings;
    // The gun comes last, so a point or handle over it is picked first.
    if (Near(x, y, s.gun_x, s.gun_y, kPickGun)) g.kind = EDITOR_GRAB_GUN;
    return g;
}

bool Editor_Input_Frame(Editor_Ui& ui) {
    bool changed = false;
    // While help shows, the pointer is ignored. Keys still act, so F1 can close help.
    if (!ui.help) changed |= Pointer(ui);
    changed |= Keys(ui);
    // Keep_Selection runs after both, because undo, deletion or opening a level can leave the
    // selection past the end.
    Keep_Selection(ui);
    return changed;
}
