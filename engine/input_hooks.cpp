// Event hook chain: a fixed table of hooks kept in priority order.
#include "engine/input_hooks.h"

namespace {
struct Hook_Entry {
    Input_Hook fn = nullptr;
    int priority = 0;
};
struct Hooks_Module {
    Hook_Entry hooks[INPUT_HOOKS];
    int count = 0;
};
Hooks_Module g;
} // namespace

bool Input_AddHook(Input_Hook hook, int priority) {
    if (!hook || g.count >= INPUT_HOOKS) return false;
    for (int i = 0; i < g.count; ++i)
        if (g.hooks[i].fn == hook) return false;
    int at = g.count;
    while (at > 0 && g.hooks[at - 1].priority < priority) {
        g.hooks[at] = g.hooks[at - 1];
        --at;
    }
    g.hooks[at] = Hook_Entry{hook, priority};
    ++g.count;
    return true;
}

void Input_RemoveHook(Input_Hook hook) {
    for (int i = 0; i < g.count; ++i) {
        if (g.hooks[i].fn != hook) continue;
        for (int j = i + 1; j < g.count; ++j)
            g.hooks[j - 1] = g.hooks[j];
        g.hooks[--g.count] = Hook_Entry{};
        return;
    }
}

void Input_Emit(uint32_t id, int data, int x, int y, const Touch_Input* touches) {
    Input_Event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    e.touches = touches;
    // A hook may add or remove hooks: walk a copy of the chain as it stood.
    Hooks_Module walk = g;
    for (int i = 0; i < walk.count; ++i)
        walk.hooks[i].fn(e);
}

namespace {
// Touch positions and sizes are hundredths of a screen unit: clamped to the same range as
// the mouse's, so the touch module's arithmetic on them can't overflow.
Touch_Input Clamped(Touch_Input in) {
    constexpr int kLimit = INPUT_COORD_LIMIT * 100;
    auto clamp = [](int v) { return v < -kLimit ? -kLimit : v > kLimit ? kLimit : v; };
    in.x = clamp(in.x);
    in.y = clamp(in.y);
    in.cx = clamp(in.cx);
    in.cy = clamp(in.cy);
    return in;
}
} // namespace

void Input_OnTouch(const Touch_Input* inputs, int count) {
    if (!inputs || count <= 0) return;
    constexpr int kChunk = 64; // records handed on at a time (more contacts than any screen reports)
    Touch_Input copy[kChunk];
    for (int at = 0; at < count; at += kChunk) {
        int n = count - at < kChunk ? count - at : kChunk;
        for (int i = 0; i < n; ++i)
            copy[i] = Clamped(inputs[at + i]);
        Input_Emit(EVENT_TOUCH, n, 0, 0, copy);
    }
}

void Input_OnFinger(Finger_Phase phase, int id, int x, int y, uint32_t time, int source) {
    Touch_Input in;
    in.x = x;
    in.y = y;
    in.source = source;
    in.id = id;
    in.flags = phase == FINGER_DOWN ? TOUCHEVENTF_DOWN | TOUCHEVENTF_INRANGE
               : phase == FINGER_UP ? TOUCHEVENTF_UP
                                    : TOUCHEVENTF_MOVE | TOUCHEVENTF_INRANGE;
    in.mask = TOUCHINPUTMASKF_TIMEFROMSYSTEM;
    in.time = time;
    Input_OnTouch(&in, 1);
}
