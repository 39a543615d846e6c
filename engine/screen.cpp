// The screen-state machine.
#include "engine/screen.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "shell/app_state.h"

namespace {
Screen_Steps g_steps[SCREEN_STATES];

// Any state outside 0..3, such as 8, gives null, so Screen_Set runs no leave or enter step for it.
const Screen_Steps* Steps_Of(int state) {
    return state >= 0 && state < SCREEN_STATES ? &g_steps[state] : nullptr;
}
} // namespace

void Screen_Register(int state, const Screen_Steps& steps) {
    if (state >= 0 && state < SCREEN_STATES) g_steps[state] = steps;
}

void Screen_Set(int kind) {
    // The flush comes before any step runs, so the key that caused the change never reaches the
    // new screen. ScreenState still holds the old state while leave and enter run.
    Keys_Flush();
    if (const Screen_Steps* old = Steps_Of(ScreenState); old && old->leave) old->leave();
    if (const Screen_Steps* now = Steps_Of(kind); now && now->enter) now->enter();
    ScreenState = kind;
    Gfx_PrepareTextures(); // the new screen's images get their textures before its first frame
}

void Screen_RunFrame() {
    // Any state other than 1..3 runs state 0's frame step, for example 8 while suspended or a
    // negative value.
    int state = ScreenState >= 1 && ScreenState < SCREEN_STATES ? ScreenState : 0;
    if (g_steps[state].frame) g_steps[state].frame();
}

const Screen_Steps& Screen_Registered(int state) {
    static const Screen_Steps kNone;
    const Screen_Steps* s = Steps_Of(state);
    return s ? *s : kNone;
}

void Screen_Reset() {
    for (Screen_Steps& s : g_steps)
        s = Screen_Steps();
}
