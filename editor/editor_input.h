// What the pointer and the keys do on the editor screen: pick and drag points, handles and the
// gun, lay new points, and the keyboard's edits (tracks, layers, speeds, marks, backdrop,
// undo and redo, save). Every edit goes through the editing operations, so it can be undone.
#pragma once

struct Editor_Ui;

// One frame of input; true when the level changed.
bool Editor_Input_Frame(Editor_Ui& ui);
// What lies under (x, y): the selected point's handles first, then the points of the selected
// track, of the other tracks, and the gun.
struct Editor_Grab;
Editor_Grab Editor_Pick(const Editor_Ui& ui, int x, int y);
