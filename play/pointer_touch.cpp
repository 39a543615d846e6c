// Touch merge of the pointer update over the touch manager's published values.
#include "play/pointer_touch.h"
#include "engine/input.h"
#include "play/pointer.h"
#include "shell/log.h"
#include "touch/multi_touch.h"

int TouchFirstX = 0, TouchFirstY = 0;
int TouchTouching = 0;

namespace {
// The pointer's finger is on the screen: its latest input was a press or a move.
bool Finger_Held() {
    return (TouchFlags & (TOUCHEVENTF_DOWN | TOUCHEVENTF_MOVE)) != 0 && (TouchFlags & TOUCHEVENTF_UP) == 0;
}

void Follow_Finger() {
    PtrX = TouchX;
    PtrY = TouchY;
}
} // namespace

bool Pointer_TouchMerge(int& left_down, int& prev_left_down) {
    if (!TouchActive) return false;
    if (TouchRestart) {
        // A new touch (perhaps already lifted again: a tap between two frames): a press
        // where the finger is, without a movement from the old pointer position.
        TouchRestart = 0;
        TouchTouching = 1;
        TouchFirstX = TouchX;
        TouchFirstY = TouchY;
        Follow_Finger();
        PtrPrevX = PtrX;
        PtrPrevY = PtrY;
        left_down = 1;
        prev_left_down = 0;
        return true;
    }
    if (TouchTouching && Finger_Held()) {
        Follow_Finger();
        left_down = 1;
        return true;
    }
    if (TouchTouching) {
        TouchTouching = 0;
        Log_Print("touching was done");
    }
    return false;
}

void Pointer_TouchStart() {
    TouchFirstX = TouchFirstY = 0;
    TouchTouching = 0;
    Pointer_SetTouchStep(Pointer_TouchMerge);
}
