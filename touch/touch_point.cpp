// Touch point: smoothing and the flag tests.
#include "touch/touch_point.h"
#include "engine/input.h"

TTouchPoint TTouchPoint::Make(int id, float px, float py) {
    TTouchPoint p;
    p.id = id;
    // With the smoothed, last and first positions all equal to the raw one, the first speed is 0
    // and FlagMove is false until the raw position changes.
    p._x = p.x = p.lastx = p.FirstX = px;
    p._y = p.y = p.lasty = p.FirstY = py;
    return p;
}

void TTouchPoint::_Update() {
    lastx = x;
    lasty = y;
    if (smoothing) {
        // Each update closes half the remaining gap: with x = 0 and _x = 8, x becomes 4, then 6,
        // then 7.
        x += (_x - x) * 0.5f;
        y += (_y - y) * 0.5f;
    } else {
        x = _x;
        y = _y;
    }
    // Counting stops at 0, so FlagNew stays false once it has turned false.
    if (_n > 0) --_n;
}

bool TTouchPoint::FlagInRange() const {
    return (Flags & TOUCHEVENTF_INRANGE) != 0;
}
bool TTouchPoint::FlagPrimary() const {
    return (Flags & TOUCHEVENTF_PRIMARY) != 0;
}
bool TTouchPoint::FlagNotCoalesce() const {
    return (Flags & TOUCHEVENTF_NOCOALESCE) != 0;
}
bool TTouchPoint::FlagPalm() const {
    return (Flags & TOUCHEVENTF_PALM) != 0;
}
