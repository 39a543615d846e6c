// One contact of the touch manager: a finger (id >= 0) or a point the manager makes from a
// mouse button (ids -10, -20, -30). Raw positions come from the inputs; the smoothed position
// follows them by half the distance on every `_Update` of the manager's `Get`.
#pragma once
#include <cstdint>
#include "engine/input.h"

// `Flags` values besides the platform's TOUCHEVENTF_* bits (engine/input.h): the marks of points
// the manager makes itself.
constexpr int TOUCH_FLAG_MOUSE_MOVE = 352; // mouse point moved or held
constexpr int TOUCH_FLAG_MOUSE_DOWN = 354; // mouse point created by a press
constexpr int TOUCH_FLAG_MOUSE_UP = 356;   // mouse point released
constexpr int TOUCH_FLAG_HIT_BITS = 0x320; // any of these: a point made by a press or a hit

struct TTouchPoint {
    int id = 0;                                         // contact id; mouse points -10 x button
    int _n = 2;                                         // frames for which the point counts as new
    float _x = 0, _y = 0;                               // raw position, screen units
    float x = 0, y = 0;                                 // smoothed position
    float lastx = 0, lasty = 0;                         // smoothed position before the last `_Update`
    float FirstX = 0, FirstY = 0;                       // where the contact began
    int Time = 0;                                       // ms of the latest input
    int Active = 1;                                     // 0: lifted; dropped by the next removal
    void* content = nullptr;                            // anything a user of the point attaches
    int Source = 0, Flags = 0, Mask = 0, ExtraInfo = 0; // from the input record
    float Width = 0, Height = 0;                        // contact size, screen units
    int smoothing = 1;                                  // 1: `_Update` halves the way to the raw position

    // A new point at (px, py): all eight position fields there.
    static TTouchPoint Make(int id, float px, float py);
    // One step of the smoothing; `_n` counts down to 0.
    void _Update();
    int getID() const { return id; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetLastX() const { return lastx; }
    float GeLastY() const { return lasty; }
    float GetFirstX() const { return FirstX; }
    float GetFirstY() const { return FirstY; }
    int getTime() const { return Time; }
    int getActive() const { return Active; }
    int getSource() const { return Source; }
    int GetFlags() const { return Flags; }
    int GetMask() const { return Mask; }
    int GetExtraInfo() const { return ExtraInfo; }
    float getWidth() const { return Width; }
    float getHeight() const { return Height; }
    bool FlagNew() const { return _n > 0; }
    float GetXSpeed() const { return x - lastx; } // screen units per `_Update`
    float GetYSpeed() const { return y - lasty; }
    bool FlagMove() const { return GetXSpeed() != 0 || GetYSpeed() != 0; }
    bool FlagInRange() const;
    bool FlagPrimary() const;
    bool FlagNotCoalesce() const;
    bool FlagPalm() const;
    bool FlagMouse() const { return id < 0; }
    bool FlagHit() const { return (Flags & TOUCH_FLAG_HIT_BITS) != 0; }
    bool MaskContactArea() const { return (Mask & TOUCHINPUTMASKF_CONTACTAREA) != 0; }
    bool MaskExtraInfo() const { return (Mask & TOUCHINPUTMASKF_EXTRAINFO) != 0; }
    bool MaskTimeFromSystem() const { return (Mask & TOUCHINPUTMASKF_TIMEFROMSYSTEM) != 0; }
    void setContent(void* c) { content = c; }
    void* getContent() const { return content; }
    // Every field of other, the attached content included.
    void _Copy(const TTouchPoint& other) { *this = other; }
};

// A point the manager makes from something other than a finger: the state of one mouse
// button while the mouse-points switch is on. It shows in the point list as id -10 x button
// while no finger touches.
struct TVirtualTouchPoint {
    int button = 0;   // 1 left, 2 right, 3 middle
    int down = 0;     // 1 while the button is held
    int x = 0, y = 0; // last position, screen units
    int Time = 0;     // ms of the press
};
