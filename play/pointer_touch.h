// The touch merge of the per-frame pointer update: while the pointer's finger touches, the
// pointer follows it and the left button is held; the frame a touch begins counts as a press
// at the touched point, with no movement from where the pointer was.
#pragma once

extern int TouchFirstX, TouchFirstY; // where the current (or last) touch began, screen units
extern int TouchTouching;            // 1 from the press frame of a touch until it is seen lifted

// The touch step of Pointer_Update (play/pointer.h): true when touch decided the left button.
bool Pointer_TouchMerge(int& left_down, int& prev_left_down);
// Screen opening: first position and touching flag back to 0, and the merge installed.
void Pointer_TouchStart();
