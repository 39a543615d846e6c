// Keyboard and mouse: per-key held states and press counters by virtual-key number, a
// 256-entry typed-character queue, three mouse buttons, the wheel, and the two application
// events (suspended, close requested). Every query first pumps the platform's events.
#pragma once
#include <cstdint>

// Virtual-key numbers the game uses.
enum {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_DELETE = 46,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_F1 = 112,
    VK_F2 = 113,
    VK_F3 = 114,
    VK_LSHIFT = 160,
    VK_RSHIFT = 161,
    VK_LCONTROL = 162,
    VK_RCONTROL = 163
};

// Queries (pump events first).
int Key_Hit(int code);  // key-down messages since the last call or flush; resets to 0
int Key_Down(int code); // 1 while held
// Presses of code that came while a Ctrl key was down (a shortcut such as Ctrl+S), since the
// last call, however soon Ctrl was let go; resets to 0. Key_Hit never counts these. Unclaimed,
// they are dropped after the frame that follows their own.
int Key_Hit_Ctrl(int code);
// Key-down messages that arrived before the current frame began (since the frame before it);
// unlike Key_Hit it consumes nothing, so a key pressed and let go between two frames still
// counts for checks that otherwise look at held keys (Ctrl+Esc, the hammer key). A flush
// leaves it: it tells what happened, not what is still to be handled.
int Key_Tapped(int code);
// 1 while held or when tapped before this frame began.
int Key_Held_Or_Tapped(int code);
// Start of a frame: the platform's waiting events are taken in, here and nowhere else, and the
// key-down messages since the last frame become Key_Tapped's answers. Taking events only here
// means a frame sees one fixed state: a flush at the end of a dialog's update throws away what
// that dialog was shown, never a key typed while the frame ran (it waits for the next frame).
void Input_FrameStart();
int Char_Get();    // oldest typed character, 0 when the queue is empty
void Keys_Flush(); // clears key states, counters and the character queue (not the taps)
int Mouse_X();     // logical screen units
int Mouse_Y();
int Mouse_Z();              // wheel position: sum of steps
int Mouse_ZSpeed();         // wheel steps since the previous call
int Mouse_Hit(int button);  // 1 left, 2 right, 3 middle: presses since the last call; resets
int Mouse_Down(int button); // 1 while held
void Mouse_Flush();         // clears button states, counters and the wheel position
void Mouse_Show();
void Mouse_Move(int x, int y);
int App_Suspended();      // 1 while the application has lost the focus
int App_CloseRequested(); // 1 once after a close command; reading resets it
void Message_Box(const char* text, bool serious);

// Event entry points used by the platform back ends (no pumping).
void Input_OnKeyDown(int code);
void Input_OnKeyUp(int code);
// A key already held stays held after a flush, without a new press being counted.
void Input_HoldKey(int code);
void Input_OnChar(int code);
void Input_OnMouseMove(int x, int y);
void Input_OnMouseButton(int button, bool down);
void Input_OnWheel(int steps);
void Input_OnFocus(bool active);
void Input_OnClose();
// Pointer positions and wheel steps are clamped here, at the edge, to +-INPUT_COORD_LIMIT
// screen units and +-INPUT_WHEEL_LIMIT steps, so no later arithmetic on them can overflow.
constexpr int INPUT_COORD_LIMIT = 100000;
constexpr int INPUT_WHEEL_LIMIT = 1 << 20;
// Clears every input state (a fresh boot; tests). The event hooks stay: they belong to the
// modules that added them.
void Input_Reset();

// The platform's touch input record: one contact in one touch message.
struct Touch_Input {
    int x = 0, y = 0;   // position, hundredths of a screen unit (logical 800 x 600 client area)
    int source = 0;     // device handle
    int id = 0;         // contact id; >= 0 for a finger (negative ids belong to mouse points)
    int flags = 0;      // TOUCHEVENTF_* bits
    int mask = 0;       // which optional fields are valid
    uint32_t time = 0;  // ms, platform clock
    int extra_info = 0; // platform's extra value
    int cx = 0, cy = 0; // contact size, hundredths of a screen unit
};
constexpr int TOUCHEVENTF_MOVE = 0x01;
constexpr int TOUCHEVENTF_DOWN = 0x02;
constexpr int TOUCHEVENTF_UP = 0x04;
constexpr int TOUCHEVENTF_INRANGE = 0x08;
constexpr int TOUCHEVENTF_PRIMARY = 0x10;
constexpr int TOUCHEVENTF_NOCOALESCE = 0x20;
constexpr int TOUCHEVENTF_PALM = 0x80;
// `mask` bits: which optional fields the platform filled.
constexpr int TOUCHINPUTMASKF_TIMEFROMSYSTEM = 0x1;
constexpr int TOUCHINPUTMASKF_EXTRAINFO = 0x2;
constexpr int TOUCHINPUTMASKF_CONTACTAREA = 0x4;

// Engine events handed to the hook chain as the platform delivers them.
constexpr uint32_t EVENT_MOUSEDOWN = 1025; // data: button 1..3; x, y: pointer position
constexpr uint32_t EVENT_MOUSEUP = 1026;
constexpr uint32_t EVENT_MOUSEMOVE = 1027;    // data: 0
constexpr uint32_t EVENT_KEYDOWN = 1028;      // data: key code; x, y: pointer position
constexpr uint32_t EVENT_TOUCH = 0x90000000u; // data: count of records in `touches`
struct Input_Event {
    uint32_t id = 0;
    int data = 0;
    int x = 0, y = 0;
    const Touch_Input* touches = nullptr;
};
using Input_Hook = void (*)(const Input_Event& event);
constexpr int INPUT_HOOKS = 4; // hooks the chain holds
// Adds hook to the chain (higher priority runs first; equal priorities in order of adding);
// false when the chain is full or hook is already in it.
bool Input_AddHook(Input_Hook hook, int priority);
// Takes hook out of the chain (nothing when it is not in it).
void Input_RemoveHook(Input_Hook hook);
// One touch message of count records (platform back ends and scripted input); only the hooks
// see it, so without a touch module nothing changes.
void Input_OnTouch(const Touch_Input* inputs, int count);
// One finger's event as a touch message of one record: x, y in hundredths of a screen unit,
// time in ms, source the device.
enum Finger_Phase { FINGER_DOWN, FINGER_MOVE, FINGER_UP };
void Input_OnFinger(Finger_Phase phase, int id, int x, int y, uint32_t time, int source = 0);
