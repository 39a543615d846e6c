// An editing session: the level as it stands and the history that undo and redo walk. Every
// editing operation ends with Editor_Commit, which keeps a whole copy of the level in a fixed
// ring; a drag (Editor_Drag_Begin .. Editor_Drag_End) is one step however many moves it makes.
#pragma once
#include <memory>
#include "editor/editor_level.h"

constexpr int EDITOR_UNDO_DEPTH = 32; // edits that can be undone; the ring keeps one copy more

// Large (the level and its ring of copies, about 19 MB): keep it on the heap.
struct Editor_Session {
    Editor_Level level;                   // the level as it stands
    std::unique_ptr<Editor_Level[]> ring; // EDITOR_UNDO_DEPTH + 1 copies of the level
    int first = 0;                        // ring slot of the oldest copy
    int count = 0;                        // copies held
    int at = 0;                           // the copy the level stands at, from the oldest
    bool dragging = false;                // between Editor_Drag_Begin and Editor_Drag_End
};

// Starts a session on level, with an empty history.
void Editor_Start(Editor_Session& s, const Editor_Level& level);
// Records the level as it stands as one step (nothing when it did not change or a drag is
// open); the steps undone before it are gone. The oldest step goes when the ring is full.
void Editor_Commit(Editor_Session& s);
// Back one step / forward one undone step; false when there is none. An open drag ends first.
bool Editor_Undo(Editor_Session& s);
bool Editor_Redo(Editor_Session& s);
// A drag: the operations in between change the level without recording; the end records
// the result as one step.
void Editor_Drag_Begin(Editor_Session& s);
void Editor_Drag_End(Editor_Session& s);
