// Key, character, mouse and application-event state fed by the platform's events.
#include "engine/input.h"
#include <cstring>
#include "engine/pad.h"
#include "engine/input_hooks.h"
#include "engine/platform.h"

namespace {
// All input state, zeroed by Input_Reset. Hit and tap counts stop at INPUT_WHEEL_LIMIT.
struct InputModule {
    uint8_t key_down[256];
    int key_hits[256];
    int key_taps_coming[256]; // key-down messages since the frame began
    int key_taps[256];        // those of the frame before, read by Key_Tapped
    // Presses that came while a Ctrl key was down, counted apart from key_hits so a shortcut
    // is one whether or not Ctrl is still down when it is read: those of this frame, and the
    // unclaimed ones of the frame before (dropped at the next frame start).
    int ctrl_hits_coming[256];
    int ctrl_hits[256];
    // Ring of typed characters; read == write means empty, so at most 255 can wait.
    int chars[256];
    int char_read, char_write;
    int mouse_x, mouse_y;
    long long mouse_z, mouse_z_last; // wide enough that no run of wheel steps can wrap
    // Indexed by button 1..3; slot 0 is unused.
    uint8_t button_down[4];
    int button_hits[4];
    int suspended, close_requested;
};
InputModule g;

void Pump() {
    if (Platform* p = Platform_Get()) p->Pump_Events();
}
bool Key_Ok(int code) {
    return code >= 0 && code < 256;
}
bool Ctrl_Down() {
    return g.key_down[VK_LCONTROL] || g.key_down[VK_RCONTROL];
}
bool Button_Ok(int b) {
    return b >= 1 && b <= 3;
}
// Narrows a 64-bit value to int within ±limit.
int Clamp(long long v, int limit) {
    return static_cast<int>(v < -limit ? -limit : v > limit ? limit : v);
}
} // namespace

void Input_Reset() {
    // g holds only plain values, so zeroing it resets all input state.
    std::memset(&g, 0, sizeof g);
    Pad_Reset();
}

int Key_Hit(int code) {
    if (!Key_Ok(code)) return 0;
    int n = g.key_hits[code];
    g.key_hits[code] = 0;
    return n;
}

int Key_Hit_Ctrl(int code) {
    if (!Key_Ok(code)) return 0;
    // Both this frame's shortcuts and the unclaimed ones of the frame before are counted, and
    // reading them claims both.
    int n = g.ctrl_hits[code] + g.ctrl_hits_coming[code];
    g.ctrl_hits[code] = g.ctrl_hits_coming[code] = 0;
    return n;
}

int Key_Down(int code) {
    return Key_Ok(code) ? g.key_down[code] : 0;
}

int Key_Tapped(int code) {
    return Key_Ok(code) ? g.key_taps[code] : 0;
}

int Key_Held_Or_Tapped(int code) {
    return Key_Down(code) || Key_Tapped(code) ? 1 : 0;
}

void Input_FrameStart() {
    // Pumping first puts the presses delivered by this pump into key_taps for the frame now
    // starting.
    Pump();
    std::memcpy(g.key_taps, g.key_taps_coming, sizeof g.key_taps);
    std::memset(g.key_taps_coming, 0, sizeof g.key_taps_coming);
    // ctrl_hits is overwritten, so shortcuts left unclaimed since the frame before are dropped
    // here.
    std::memcpy(g.ctrl_hits, g.ctrl_hits_coming, sizeof g.ctrl_hits);
    std::memset(g.ctrl_hits_coming, 0, sizeof g.ctrl_hits_coming);
}

int Char_Get() {
    if (g.char_read == g.char_write) return 0;
    int c = g.chars[g.char_read];
    // Wraps at 256 together with the write index.
    g.char_read = (g.char_read + 1) % 256;
    return c;
}

void Keys_Flush() {
    std::memset(g.key_down, 0, sizeof g.key_down);
    std::memset(g.key_hits, 0, sizeof g.key_hits);
    std::memset(g.ctrl_hits, 0, sizeof g.ctrl_hits);
    std::memset(g.ctrl_hits_coming, 0, sizeof g.ctrl_hits_coming);
    g.char_read = g.char_write = 0;
    Pad_Flush();
}

int Mouse_X() {
    return g.mouse_x;
}
int Mouse_Y() {
    return g.mouse_y;
}
int Mouse_Z() {
    return Clamp(g.mouse_z, INT32_MAX);
}
int Mouse_ZSpeed() {
    // Wheel steps since the previous call, clamped; each call moves the baseline up to now.
    long long d = g.mouse_z - g.mouse_z_last;
    g.mouse_z_last = g.mouse_z;
    return Clamp(d, INPUT_WHEEL_LIMIT);
}

int Mouse_Hit(int button) {
    if (!Button_Ok(button)) return 0;
    int n = g.button_hits[button];
    g.button_hits[button] = 0;
    return n;
}

int Mouse_Down(int button) {
    return Button_Ok(button) ? g.button_down[button] : 0;
}

void Mouse_Flush() {
    std::memset(g.button_down, 0, sizeof g.button_down);
    std::memset(g.button_hits, 0, sizeof g.button_hits);
    g.mouse_z = g.mouse_z_last = 0;
}

void Mouse_Show() {
    if (Platform* p = Platform_Get()) p->Mouse_Show();
}

// The position is clamped, the platform moves the pointer and the stored position follows; unlike
// Input_OnMouseMove, no mouse-move event is emitted.
void Mouse_Move(int x, int y) {
    x = Clamp(x, INPUT_COORD_LIMIT);
    y = Clamp(y, INPUT_COORD_LIMIT);
    if (Platform* p = Platform_Get()) p->Mouse_Move(x, y);
    g.mouse_x = x;
    g.mouse_y = y;
}

int App_Suspended() {
    return g.suspended;
}

int App_CloseRequested() {
    int c = g.close_requested;
    g.close_requested = 0;
    return c;
}

void Message_Box(const char* text, bool serious) {
    if (Platform* p = Platform_Get()) p->Message_Box(text, serious);
}

void Input_OnKeyDown(int code) {
    if (!Key_Ok(code)) return;
    // A press of a Ctrl key itself is never a chord.
    bool chord = Ctrl_Down() && code != VK_LCONTROL && code != VK_RCONTROL;
    g.key_down[code] = 1;
    // A chord press counts only as a shortcut, not in key_hits; both counts and the taps stop at
    // INPUT_WHEEL_LIMIT.
    int& hits = chord ? g.ctrl_hits_coming[code] : g.key_hits[code];
    if (hits < INPUT_WHEEL_LIMIT) hits++;
    if (g.key_taps_coming[code] < INPUT_WHEEL_LIMIT) g.key_taps_coming[code]++;
    Input_Emit(EVENT_KEYDOWN, code, g.mouse_x, g.mouse_y);
}

void Input_HoldKey(int code) {
    // Marks the key down without a hit, a tap or an event.
    if (Key_Ok(code)) g.key_down[code] = 1;
}

void Input_OnKeyUp(int code) {
    if (Key_Ok(code)) g.key_down[code] = 0;
}

void Input_OnChar(int code) {
    int next = (g.char_write + 1) % 256;
    if (next == g.char_read) return; // queue full: the newest character is dropped
    g.chars[g.char_write] = code;
    g.char_write = next;
}

void Input_OnMouseMove(int x, int y) {
    g.mouse_x = Clamp(x, INPUT_COORD_LIMIT);
    g.mouse_y = Clamp(y, INPUT_COORD_LIMIT);
    Input_Emit(EVENT_MOUSEMOVE, 0, g.mouse_x, g.mouse_y);
}

void Input_OnMouseButton(int button, bool down) {
    if (!Button_Ok(button)) return;
    g.button_down[button] = down ? 1 : 0;
    if (down && g.button_hits[button] < INPUT_WHEEL_LIMIT) g.button_hits[button]++;
    Input_Emit(down ? EVENT_MOUSEDOWN : EVENT_MOUSEUP, button, g.mouse_x, g.mouse_y);
}

void Input_OnWheel(int steps) {
    // Each event's steps are clamped before they are added to the 64-bit total.
    g.mouse_z += Clamp(steps, INPUT_WHEEL_LIMIT);
}
void Input_OnFocus(bool active) {
    // Losing focus suspends the app, and regaining it resumes.
    g.suspended = active ? 0 : 1;
}
void Input_OnClose() {
    g.close_requested = 1;
}
