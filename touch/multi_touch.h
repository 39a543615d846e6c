// The touch manager: registers the game window for the platform's touch input, turns every
// touch message into touch points, and publishes the few values the per-frame pointer update
// merges into the mouse pointer. The platform delivers touch through the engine's event hook
// chain (engine/input.h); without a touch device no touch event arrives and nothing changes.
#pragma once
#include "engine/input.h"
#include "touch/touch_point.h"

constexpr int TOUCH_CONTACTS = 10;    // fingers tracked at once; further fingers are ignored
constexpr int TOUCH_MOUSE_POINTS = 3; // one mouse point per button
constexpr int TOUCH_LIST_SIZE = TOUCH_CONTACTS + TOUCH_MOUSE_POINTS;
constexpr int TOUCH_HOOK_PRIORITY = 10000; // place in the engine's event hook chain

// Digitizer capability bits as the platform reports them (Platform::Touch_Digitizer).
constexpr int DIGITIZER_INTEGRATED_TOUCH = 0x01;
constexpr int DIGITIZER_EXTERNAL_TOUCH = 0x02;
constexpr int DIGITIZER_INTEGRATED_PEN = 0x04;
constexpr int DIGITIZER_EXTERNAL_PEN = 0x08;
constexpr int DIGITIZER_MULTI_INPUT = 0x40;
constexpr int DIGITIZER_READY = 0x80;

// Published values, read by the pointer update.
extern int
    TouchActive; // 1 once a touch screen was seen (at a screen opening, or its first touch); never back to 0
extern int TouchX, TouchY; // position of the latest input of the pointer's finger, screen units
// Flags of that input: 26 down, 25 move, 20 up (down / move / up with in range and primary).
extern int TouchFlags;
extern int TouchPrevFlags; // TouchFlags before that input
// 1 when the pointer's finger went down since the pointer update last cleared it, so a tap
// that comes and goes between two frames still presses once.
extern int TouchRestart;

struct TMultiTouch {
    int initiated = 0;                 // 0 not initialised; 1 no touch window; 2 window registered
    int _MTReady = 0;                  // 1 when the platform delivers touch events
    int touchscreen_hits = 0;          // switch given to Init (the platform has no touchscreen-hit message)
    int mouse_points = 0;              // switch: mouse buttons also make touch points
    int register_flags = 0;            // given to Init; the platform takes no registration flags
    TTouchPoint list[TOUCH_LIST_SIZE]; // touch point list, `count` used
    int count = 0;
    TVirtualTouchPoint mouse[TOUCH_MOUSE_POINTS]; // the mouse buttons as synthetic points
    int mouse_x = 0, mouse_y = 0;                 // last mouse position seen, screen units
    int primary_id = -1;                          // contact that drives the pointer; -1 none

    // Writes "Should Init MT ........t", runs Deinit, then hooks into the event chain.
    // Returns 2 with a touch window, 1 when the platform has no touch at all, 0 when there
    // is no open window to register.
    int Init(int hits, int mouse_points_on, int flags);
    void Deinit();
    int Initiated() const { return initiated; }
    int IsTouchReady() const;
    int IsMultiTouchAble() const;
    int IsIntegratedTouch() const;
    int IsExternalTouch() const;
    int IsIntegratedPen() const;
    int IsExternalPen() const;
    int NoTabletConfig() const { return 0; }
    // Updates the synthetic points, smooths every point, drops the inactive ones and returns
    // the list (n: its length).
    TTouchPoint* Get(int& n);

    // The event hook: mouse events feed the mouse points, touch messages the finger points.
    static void _HookFunc(const Input_Event& e);
    // One touch message: each record updates or creates its contact's point.
    void _RegTouchInputs(const Touch_Input* inputs, int n);
    // A mouse button (1..4; 0 a plain move) pressed, held or released at (x, y).
    void _RegMouseInput(int button, int x, int y, int down);
};
extern TMultiTouch MultiTouch;

// Function-style query the game uses (logs "Multitouch is not initiated!" before Init).
int IsTouchReady();
// After every screen opening: Init(1, 1, 0), TouchActive = 1 when a touch screen is ready,
// and the published values back to 0 (TouchX and TouchY keep theirs).
void Touch_ScreenOpened();
// Everything back to the start: no hook, no points, every published value 0 (boot, tests).
void Touch_Reset();
