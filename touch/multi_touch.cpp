// Touch manager: the point list, the fingers' and the mouse's inputs, the published values.
#include "touch/multi_touch.h"
#include <string>
#include "engine/platform.h"
#include "shell/app_state.h"
#include "shell/log.h"

int TouchActive = 0;
int TouchX = 0, TouchY = 0;
int TouchFlags = 0, TouchPrevFlags = 0;
int TouchRestart = 0;
TMultiTouch MultiTouch;

namespace {
const char* const kInitLine = "Should Init MT ........t";
const char* const kNotInitiated = "Multitouch is not initiated!";
constexpr int kMouseIdStep = -10; // mouse point id = -10 x button

int Digitizer() {
    Platform* p = Platform_Get();
    return p ? p->Touch_Digitizer() : 0;
}

int Now() {
    Platform* p = Platform_Get();
    return p ? static_cast<int>(p->Millisecs()) : 0;
}

TTouchPoint* Find(TMultiTouch& m, int id) {
    for (int i = 0; i < m.count; ++i)
        if (m.list[i].id == id) return &m.list[i];
    return nullptr;
}

int Contacts(const TMultiTouch& m) {
    int n = 0;
    for (int i = 0; i < m.count; ++i)
        n += m.list[i].id >= 0;
    return n;
}

TTouchPoint* Append(TMultiTouch& m, const TTouchPoint& p) {
    if (m.count >= TOUCH_LIST_SIZE) return nullptr;
    m.list[m.count] = p;
    return &m.list[m.count++];
}

void Remove_Inactive(TMultiTouch& m) {
    int kept = 0;
    for (int i = 0; i < m.count; ++i)
        if (m.list[i].Active) m.list[kept++] = m.list[i];
    m.count = kept;
}

// While a finger touches, the mouse makes no points.
void Mouse_Points_Off(TMultiTouch& m) {
    for (int i = 0; i < m.count; ++i)
        if (m.list[i].id < 0) m.list[i].Active = 0;
}

// A record's position in screen units, clamped to the screen (a finger may slide past the
// window's edge; a script may say anything).
void Screen_Position(const Touch_Input& in, float& px, float& py) {
    px = static_cast<float>(in.x) / 100.0f;
    py = static_cast<float>(in.y) / 100.0f;
    float cx = px < 0 ? 0 : (px > ScreenWidth - 1 ? ScreenWidth - 1 : px);
    float cy = py < 0 ? 0 : (py > ScreenHeight - 1 ? ScreenHeight - 1 : py);
    if (cx != px || cy != py)
        Log_Print("touch input outside the screen clamped: contact " + std::to_string(in.id) + " at " +
                  std::to_string(in.x / 100) + "," + std::to_string(in.y / 100));
    px = cx;
    py = cy;
}

// The pointer's finger moved, went down or came up: the values the pointer update reads. The
// mouse position follows the finger, so the pointer stays where the finger left it.
void Publish(float px, float py, int flags, bool pressed) {
    TouchPrevFlags = TouchFlags;
    TouchFlags = flags;
    TouchX = static_cast<int>(px);
    TouchY = static_cast<int>(py);
    if (pressed) TouchRestart = 1;
    Input_OnMouseMove(TouchX, TouchY);
}

// One record: the contact's point is updated, or made when it is new and the pool has room.
// The first finger down while no finger drives the pointer becomes the pointer's (primary)
// finger until it lifts; every other finger only has its point.
void Reg_Input(TMultiTouch& m, const Touch_Input& in) {
    if (in.id < 0) {
        Log_Print("touch input with a bad contact id ignored: " + std::to_string(in.id));
        return;
    }
    float px, py;
    Screen_Position(in, px, py);
    bool up = (in.flags & TOUCHEVENTF_UP) != 0, down = (in.flags & TOUCHEVENTF_DOWN) != 0;
    bool pressed = false;
    TTouchPoint* p = Find(m, in.id);
    if (!p) {
        if (up) return;
        if (Contacts(m) >= TOUCH_CONTACTS || !(p = Append(m, TTouchPoint::Make(in.id, px, py)))) {
            if (down) Log_Print("touch point pool full: contact " + std::to_string(in.id) + " ignored");
            return;
        }
        pressed = down && m.primary_id < 0;
        if (pressed) m.primary_id = in.id;
    }
    p->_x = px;
    p->_y = py;
    p->Time = static_cast<int>(in.time);
    p->Active = up ? 0 : 1;
    p->Source = in.source;
    p->Flags = in.flags & ~TOUCHEVENTF_PRIMARY;
    if (in.id == m.primary_id) p->Flags |= TOUCHEVENTF_PRIMARY;
    p->Mask = in.mask;
    p->ExtraInfo = in.extra_info;
    p->Width = static_cast<float>(in.cx) / 100.0f;
    p->Height = static_cast<float>(in.cy) / 100.0f;
    if (in.id != m.primary_id) return;
    if (up) m.primary_id = -1;
    Publish(px, py, p->Flags, pressed);
}

void Mouse_Point_Press(TMultiTouch& m, int button, int x, int y) {
    int id = kMouseIdStep * button;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (TTouchPoint* p = Find(m, id)) {
        p->_x = fx;
        p->_y = fy;
        p->Flags = TOUCH_FLAG_MOUSE_MOVE;
        return;
    }
    TTouchPoint p = TTouchPoint::Make(id, fx, fy);
    p.Time = Now();
    p.Flags = TOUCH_FLAG_MOUSE_DOWN;
    p.Mask = TOUCHINPUTMASKF_TIMEFROMSYSTEM | TOUCHINPUTMASKF_EXTRAINFO;
    p.ExtraInfo = button;
    Append(m, p);
}
} // namespace

int TMultiTouch::Init(int hits, int mouse_points_on, int flags) {
    Log_Print(kInitLine);
    Deinit();
    Platform* p = Platform_Get();
    _MTReady = p ? 1 : 0;
    if (_MTReady && !p->Get_Renderer()) return 0; // no open window to register
    Input_AddHook(_HookFunc, TOUCH_HOOK_PRIORITY);
    touchscreen_hits = hits;
    mouse_points = mouse_points_on;
    register_flags = flags;
    for (int b = 0; b < TOUCH_MOUSE_POINTS; ++b)
        mouse[b] = TVirtualTouchPoint{b + 1, 0, 0, 0, 0};
    initiated = _MTReady ? 2 : 1;
    return initiated;
}

void TMultiTouch::Deinit() {
    Input_RemoveHook(_HookFunc);
    count = 0;
    primary_id = -1;
    for (TVirtualTouchPoint& v : mouse)
        v = TVirtualTouchPoint{};
    initiated = 0;
}

int TMultiTouch::IsTouchReady() const {
    return (Digitizer() & DIGITIZER_READY) ? 1 : 0;
}
int TMultiTouch::IsMultiTouchAble() const {
    return (Digitizer() & DIGITIZER_MULTI_INPUT) ? 1 : 0;
}
int TMultiTouch::IsIntegratedTouch() const {
    return (Digitizer() & DIGITIZER_INTEGRATED_TOUCH) ? 1 : 0;
}
int TMultiTouch::IsExternalTouch() const {
    return (Digitizer() & DIGITIZER_EXTERNAL_TOUCH) ? 1 : 0;
}
int TMultiTouch::IsIntegratedPen() const {
    return (Digitizer() & DIGITIZER_INTEGRATED_PEN) ? 1 : 0;
}
int TMultiTouch::IsExternalPen() const {
    return (Digitizer() & DIGITIZER_EXTERNAL_PEN) ? 1 : 0;
}

TTouchPoint* TMultiTouch::Get(int& n) {
    if (Contacts(*this) > 0) Mouse_Points_Off(*this);
    for (int i = 0; i < count; ++i)
        list[i]._Update();
    Remove_Inactive(*this);
    n = count;
    return list;
}

void TMultiTouch::_HookFunc(const Input_Event& e) {
    switch (e.id) {
    case EVENT_MOUSEDOWN:
    case EVENT_MOUSEMOVE:
        MultiTouch._RegMouseInput(e.data, e.x, e.y, 1);
        break;
    case EVENT_MOUSEUP:
        MultiTouch._RegMouseInput(e.data, e.x, e.y, 0);
        break;
    case EVENT_TOUCH:
        MultiTouch._RegTouchInputs(e.touches, e.data);
        break;
    default:
        break;
    }
}

void TMultiTouch::_RegTouchInputs(const Touch_Input* inputs, int n) {
    if (initiated != 2 || !inputs) return;
    TouchActive = 1; // a touch arrived, so there is a touch screen, whatever start-up saw
    Mouse_Points_Off(*this);
    for (int i = 0; i < n; ++i)
        Reg_Input(*this, inputs[i]);
    Remove_Inactive(*this);
}

void TMultiTouch::_RegMouseInput(int button, int x, int y, int down) {
    mouse_x = x;
    mouse_y = y;
    if (!mouse_points) return;
    if (button == 4) button = 3;
    if (button < 1 || button > TOUCH_MOUSE_POINTS) {
        for (TVirtualTouchPoint& v : mouse) // a plain move drags the held buttons' points
            if (v.down) _RegMouseInput(v.button, x, y, 1);
        return;
    }
    if (Contacts(*this) > 0) {
        Mouse_Points_Off(*this);
        return;
    }
    TVirtualTouchPoint& v = mouse[button - 1];
    v.x = x;
    v.y = y;
    if (down) {
        if (!v.down) v.Time = Now();
        v.down = 1;
        Mouse_Point_Press(*this, button, x, y);
        return;
    }
    v.down = 0;
    if (TTouchPoint* p = Find(*this, kMouseIdStep * button)) {
        p->_x = static_cast<float>(x);
        p->_y = static_cast<float>(y);
        p->Flags = TOUCH_FLAG_MOUSE_UP;
        p->Active = 0;
    }
    Remove_Inactive(*this);
}

int IsTouchReady() {
    if (!MultiTouch.Initiated()) Log_Print(kNotInitiated);
    return MultiTouch.IsTouchReady();
}

void Touch_ScreenOpened() {
    MultiTouch.Init(1, 1, 0);
    if (IsTouchReady() == 1) TouchActive = 1;
    TouchFlags = TouchPrevFlags = TouchRestart = 0;
}

void Touch_Reset() {
    MultiTouch.Deinit();
    MultiTouch = TMultiTouch{};
    TouchActive = TouchX = TouchY = TouchFlags = TouchPrevFlags = TouchRestart = 0;
}
