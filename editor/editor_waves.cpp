// Wave and board element operations.
#include "editor/editor_waves.h"
#include <algorithm>
#include "chain/gobj.h"
#include "editor/editor_lists.h"

namespace {
// For example, {0, -5, 3} becomes {1, 0, 3}: at least one pearl, and no negative wait or early
// end.
Burst Kept(const Burst& b) {
    return {std::max(b.pieces_count, 1), std::max(b.delay_after, 0), std::max(b.delay_pc, 0)};
}

PathFile_Elem Kept(const PathFile_Elem& e) {
    // Coordinates go through Editor_Coord. The layer is clamped to 0..ZLIST_LAYERS-1 and the image
    // number to 0..PATH_IMG_FILE_MAX.
    return {Editor_Coord(e.x), Editor_Coord(e.y), std::clamp(e.z, 0, ZLIST_LAYERS - 1),
            std::clamp(e.img, 0, PATH_IMG_FILE_MAX)};
}

// Whether the track exists and entry i of its list counted by `count` is in use.
bool Has(const PathFile_Track* t, int PathFile_Track::*count, int i) {
    return t && i >= 0 && i < t->*count;
}

// Removes entry i of one of a track's lists as one step; false when there is no such entry.
template <typename T> bool Remove_Entry(Editor_Session& s, T* list, int& count, int i) {
    // An out-of-range index returns before any change, so no history step is recorded.
    if (i < 0 || i >= count) return false;
    Editor_Remove_At(list, count, i);
    Editor_Commit(s);
    return true;
}
} // namespace

int Editor_Add_Wave(Editor_Session& s, int track, int after, const Burst& wave) {
    PathFile_Track* t = Editor_Track(s.level, track);
    // An `after` below -1 is refused. Larger values are clamped on the next line, so any value
    // past the last wave appends.
    if (!t || t->bursts_count >= PATH_BURSTS_MAX || after < -1) return -1;
    int i = std::min(after + 1, t->bursts_count);
    // Only the clamped copy is stored, never the caller's value as given.
    Editor_Insert_At(t->bursts, t->bursts_count, i, Kept(wave));
    Editor_Commit(s);
    return i;
}

bool Editor_Set_Wave(Editor_Session& s, int track, int wave, const Burst& value) {
    PathFile_Track* t = Editor_Track(s.level, track);
    if (!Has(t, &PathFile_Track::bursts_count, wave)) return false;
    t->bursts[wave] = Kept(value);
    Editor_Commit(s);
    return true;
}

bool Editor_Delete_Wave(Editor_Session& s, int track, int wave) {
    PathFile_Track* t = Editor_Track(s.level, track);
    // Short-circuits to false when the track is missing, before any list is touched.
    return t && Remove_Entry(s, t->bursts, t->bursts_count, wave);
}

int Editor_Add_Elem(Editor_Session& s, int track, const PathFile_Elem& elem) {
    PathFile_Track* t = Editor_Track(s.level, track);
    if (!t || t->elems_count >= PATH_GELEMS_MAX) return -1;
    // Elements are appended, so the new index is always the last one.
    t->elems[t->elems_count++] = Kept(elem);
    Editor_Commit(s);
    return t->elems_count - 1;
}

bool Editor_Move_Elem(Editor_Session& s, int track, int elem, int x, int y) {
    PathFile_Track* t = Editor_Track(s.level, track);
    if (!Has(t, &PathFile_Track::elems_count, elem)) return false;
    // Only the position changes, so the layer and image keep the values they were clamped to when
    // the element was added.
    t->elems[elem].x = Editor_Coord(x);
    t->elems[elem].y = Editor_Coord(y);
    Editor_Commit(s);
    return true;
}

bool Editor_Delete_Elem(Editor_Session& s, int track, int elem) {
    PathFile_Track* t = Editor_Track(s.level, track);
    return t && Remove_Entry(s, t->elems, t->elems_count, elem);
}
