// Undo and redo over a ring of whole-level copies.
#include "editor/editor_history.h"

namespace {
// One slot more than the undo depth holds the current copy plus EDITOR_UNDO_DEPTH earlier ones.
constexpr int kRing = EDITOR_UNDO_DEPTH + 1;

// i counts from the oldest copy, and the modulo wraps it around the ring.
Editor_Level& Copy(Editor_Session& s, int i) {
    return s.ring[(s.first + i) % kRing];
}
} // namespace

void Editor_Start(Editor_Session& s, const Editor_Level& level) {
    if (!s.ring) s.ring = std::make_unique<Editor_Level[]>(kRing);
    s.level = level;
    s.first = 0;
    s.count = 1;
    s.at = 0;
    s.dragging = false;
    Copy(s, 0) = level;
}

void Editor_Commit(Editor_Session& s) {
    // The whole level is compared through the defaulted operator==, so an edit that changes
    // nothing records nothing.
    if (s.dragging || s.level == Copy(s, s.at)) return;
    // Copies after at, the undone steps, are dropped.
    s.count = s.at + 1;
    // With the ring full (at 32, count 33), first moves on one slot and the oldest copy is
    // overwritten, keeping count at 33.
    if (s.count == kRing) {
        s.first = (s.first + 1) % kRing;
        --s.count;
    }
    Copy(s, s.count) = s.level;
    s.at = s.count++;
}

bool Editor_Undo(Editor_Session& s) {
    // An open drag is committed first, so undo steps back from the dragged result.
    Editor_Drag_End(s);
    if (s.at == 0) return false;
    s.level = Copy(s, --s.at);
    return true;
}

bool Editor_Redo(Editor_Session& s) {
    Editor_Drag_End(s);
    if (s.at + 1 >= s.count) return false;
    s.level = Copy(s, ++s.at);
    return true;
}

void Editor_Drag_Begin(Editor_Session& s) {
    s.dragging = true;
}

void Editor_Drag_End(Editor_Session& s) {
    if (!s.dragging) return;
    s.dragging = false;
    Editor_Commit(s);
}
