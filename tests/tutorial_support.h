// Helpers of the tutorial tests: enter a level with the hint flags as they are, bring about the
// condition each frame-tested hint waits for (gauge half full, the hammer charged to a level, a
// coin or an artefact collectable), and end every window the way a player does, through the
// input service: a key on the boxes, clicks in the hammer lesson.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "chain/path.h"
#include "chain/piece.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/modal.h"
#include "gui/tutorial.h"
#include "bot/autoplay_tools.h"
#include "play/hammer.h"
#include "play/items.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "engine/screen.h"
#include "tests/harness.h"

namespace tut {
// Hint ids a fresh player meets in levels 1..10, in order, when every trigger is brought about.
struct Level_Hints {
    int level;
    std::vector<int> hints;
    int forced1, forced2; // modifier kinds forced on entry
};
inline const std::vector<Level_Hints>& Tutorial_Levels() {
    static const std::vector<Level_Hints> k = {
        {1, {0, 1}, -1, -1},        {2, {2}, 1, -1},
        {3, {3, 4}, -1, -1},        {4, {5, 6, 7}, -1, -1},
        {5, {8, 9, 10, 11}, 3, -1}, {6, {12, 10, 11}, 5, -1},
        {7, {13, 10, 11}, 9, -1},   {8, {15, 10, 11, 16, 17}, 4, -1},
        {9, {18, 10, 11}, 2, -1},   {10, {20, 10, 11}, 7, 8},
    };
    return k;
}

inline bool Shown(int id) {
    return (Tutorial_Flags(id) & (HINT_SHOWN | HINT_SUPPRESSED)) != 0;
}

inline bool In_Range(int id, int level) {
    const Tutorial& t = Tutorials[id];
    return (t.level_min == -1 || level >= t.level_min) && (t.level_max == -1 || level <= t.level_max);
}

// True when no hint of this level can show any more.
inline bool All_Done(int level) {
    for (int id = 0; id < TUTORIAL_COUNT; ++id)
        if (!Shown(id) && In_Range(id, level)) return false;
    return true;
}

// The condition the lowest not yet shown hint of this level waits for, made true, so the
// frame-tested hints come one at a time in id order.
inline void Provoke(int level) {
    for (int id = 0; id < TUTORIAL_COUNT; ++id) {
        if (Shown(id) || !In_Range(id, level)) continue;
        switch (id) {
        case 4:
            WinPoints = WinPointsStart / 2 - 1;
            return;
        case 6:
        case 9:
            if (HammerScore < 300) HammerScore = 300;
            return;
        case 10:
            if (HammerScore < 900) HammerScore = 900;
            return;
        case 11:
            if (HammerScore < 2400) HammerScore = 2400;
            return;
        case 16:
        case 17: {
            int kind = id == 16 ? 0 : 4;
            for (int i = 0; i < Items.count; ++i)
                if (Items.list[i].name == kind) return;
            Item_Create(kind, id == 16 ? 300.0f : 520.0f, 320.0f);
            return;
        }
        default:
            return; // entry hints, hint 1 (the chain rolls in), hint 7 (the lesson goes on)
        }
    }
}

inline void Key(Harness& h, int code) {
    Input_OnKeyDown(code);
    h.Run(1);
    Input_OnKeyUp(code);
}

inline void Click(Harness& h, int x, int y) {
    Input_OnMouseMove(x, y);
    Input_OnMouseButton(1, true);
    h.Run(1);
    Input_OnMouseButton(1, false);
    h.Run(1);
}

// The pearl on a track nearest to (x, y), well inside the screen; false when there is none.
inline bool Pearl_Near(int& x, int& y) {
    const Piece* best = nullptr;
    float best_d = 1e30f;
    for (const Piece* p = Pieces.list_first; p; p = p->list_next) {
        if (p->move_state != 0 || p->color == PC_PUSHER || p->x < 32 || p->x > 768 || p->y < 32 ||
            p->y > 568 || Hammer_OnIcon(static_cast<int>(p->x), static_cast<int>(p->y)))
            continue;
        float d = (p->x - x) * (p->x - x) + (p->y - y) * (p->y - y);
        if (d < best_d) best = p, best_d = d;
    }
    if (!best) return false;
    x = static_cast<int>(best->x);
    y = static_cast<int>(best->y);
    return true;
}

inline void Dismiss(Harness& h, int id) {
    int x, y;

    if (id == 7 && HammerState == 2) {
        if (Tutorial_ArrowTarget(x, y) && Pearl_Near(x, y)) Click(h, x, y);
        return;
    }
    if (id == 6 || id == 7) { // the hammer armed from its button
        Tool_Hammer_Icon(x, y);
        return Click(h, x, y);
    }
    Key(h, VK_SPACE);
}

// Starts level with the player's flags as they are and plays it for up to frames frames (less
// once no hint of the level can show any more), bringing about every trigger and ending every
// window; returns the hints in the order they opened. on_open runs once for every hint when it has just
// opened. Other dialogs (the ready box) are answered with a key.
inline std::vector<int> Play_Level(Harness& h, int level, int frames,
                                   const std::function<void(int)>& on_open = nullptr) {
    std::vector<int> seen;
    h.StartLevel(level);
    int last = -1;
    for (int f = 0; f < frames && ScreenState == 1 && Losing == 0 && Winning == 0; ++f) {
        int id = Tutorial_OpenHint();
        if (id >= 0) {
            if (id != last) {
                seen.push_back(id);
                if (on_open) on_open(id);
            }
            last = id;
            if (Tutorial_OpenHint() == id) Dismiss(h, id); // on_open may have ended it
            continue;
        }
        last = id;
        if (Modal_Active()) {
            Key(h, VK_SPACE);
            continue;
        }
        if (All_Done(level)) break;
        Provoke(level);
        h.Run(1);
    }
    return seen;
}
} // namespace tut
