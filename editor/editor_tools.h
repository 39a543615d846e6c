// Things laid on the board where the pointer is: artefact places (T) and bridges (U). Each is
// one undoable step; with remove (Shift) the one under the pointer goes instead.
#pragma once

struct Editor_Ui;

// An artefact place at (x, y), or with remove the one within reach of it taken away. True when
// the level changed.
bool Editor_Tool_Artefact(Editor_Ui& ui, int x, int y, bool remove);
// A bridge centred on (x, y) over the selected track: its layer is one above the track's
// point nearest to it, so that track's pearls pass under it and a track whose points are
// raised above it passes over. Its picture is carved across the track nearest to it, with
// an image number of its own. With remove, every bridge under (x, y) is taken away.
bool Editor_Tool_Bridge(Editor_Ui& ui, int x, int y, bool remove);
