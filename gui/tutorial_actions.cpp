// The hints' actions: when each hint opens, what its window does while it is up, and how the
// two-step hammer lesson of level 4 waits for the player to use the hammer.
#include "gui/tutorial_actions.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "engine/gfx.h"
#include "play/ingame_interface.h"
#include "gui/modal.h"
#include "gui/picture_dialogs.h"
#include "gui/tutorial.h"
#include "gui/tutorial_windows.h"
#include "play/hammer.h"
#include "play/hud.h"
#include "play/items.h"
#include "chain/level_state.h"
#include "play/pointer.h"
#include "shell/app_state.h"

namespace {
constexpr int kEdge = 32;            // a lesson pearl lies at least this far inside the screen
constexpr int kItemFont[2] = {3, 4}; // coin hint, artefact hint

struct Actions_State {
    int busy = 0;      // 1 while a step of the hammer lesson waits for the player
    int help_open = 0; // 1 while the help pages of hint 0 are up
};
Actions_State g;

void Mark_Shown(int id) {
    Tutorial_SetFlags(id, HINT_SHOWN);
}

// Picture close: the level runs again and the hint (with its partner) counts as shown.
void Picture_Close(GUIBtn* btn) {
    Paused = 0;
    Mark_Shown(btn ? btn->custom_data1 : Tutorial_OpenHint());
    Hint_Close();
}

void Lesson_Done(int id) {
    Paused = 0;
    Hint_Close();
    g.busy = 0;
    Mark_Shown(id);
}

// Step 1: only the hammer button reacts until the player has armed the hammer.
void Lesson_Step1() {
    if (g.busy != 1) return;
    Hammer_Input(); // unarmed, this is the icon button alone
    Input_Swallow();
    if (HammerState == 2) Lesson_Done(6);
}

const Piece* Lesson_Pearl();

Hint_Target Pearl_Target(const Piece* pc) {
    Hint_Target t;
    t.kind = Hint_Target::PEARL;
    t.pc_id = pc->id;
    return t;
}

// The lesson's pearl has gone: the arrow moves to another one, or, with none to smash, the box
// steps aside and the level runs until the frame test finds one.
bool Lesson_Keep_Target() {
    if (!Hint_Windows_TargetLost()) return true;
    if (const Piece* pc = Lesson_Pearl()) {
        Hint_Windows_Retarget(Pearl_Target(pc));
        return true;
    }
    Paused = 0;
    Hint_Close();
    g.busy = 0;
    return false;
}

// Step 2: only the hammer reacts until it has struck.
void Lesson_Step2() {
    RightHit = RightReleased = 0;
    if (g.busy != 1 || !Lesson_Keep_Target()) return;
    for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
        pc->state &= ~PCS_HOVERED;
    Hammer_Input();
    Hammer_Update();
    Input_Swallow();
    if (HammerState != 0) return;
    Lesson_Done(7);
    HammerAnnounceBlock = 0;
}

// A pearl the armed hammer can smash with a click on it: not a pusher (the hammer passes them
// by) and clear of the hammer button (a click there puts the hammer down instead, and the
// button hides the pearl).
bool Smashable(const Piece* pc) {
    if (pc->color == PC_PUSHER) return false;
    int x = static_cast<int>(pc->x), y = static_cast<int>(pc->y), r = static_cast<int>(pc->radius);
    return !Hammer_OnIcon(x, y) && !Hammer_OnIcon(x - r, y - r) && !Hammer_OnIcon(x + r, y - r) &&
           !Hammer_OnIcon(x - r, y + r) && !Hammer_OnIcon(x + r, y + r);
}

// The first pearl well inside the screen that a click can smash, paths in order, each from its
// front pearl.
const Piece* Lesson_Pearl() {
    for (int i = 0; i < Paths.count; ++i)
        for (const Piece* pc = Paths.pool[i].first_pc; pc; pc = pc->pc_next)
            if (pc->x >= kEdge && pc->x <= ScreenWidth - kEdge && pc->y >= kEdge &&
                pc->y <= ScreenHeight - kEdge && Smashable(pc))
                return pc;
    return nullptr;
}

// The first collectable item of type (0 coin, 1 artefact).
const Item* Item_Of(int type) {
    for (int i = 0; i < Items.count && i < ITEMS_MAX; ++i)
        if (Items.list[i].item_type == type && Items.list[i].state == 1) return &Items.list[i];
    return nullptr;
}
} // namespace

int Tut_Help(int) {
    g.help_open = 1;
    Dlg_OpenHelp(0, 1);
    Paused = 1;
    return 0;
}

void Tut_HelpClosed() {
    Modal_Close();
    g.help_open = 0;
    Paused = 0;
    Mark_Shown(0);
}

int Tut_Picture(int id) {
    Paused = 1;
    Hint_Picture(id, Picture_Close);
    return 0;
}

int Tut_Picture_Forced(int id) {
    Tut_Picture(id);
    const Tutorial& t = Tutorials[id];
    if (t.pc_mod_forced != -1) {
        PcModForced1 = t.pc_mod_forced;
        if (t.pc_mod_forced2 != -1) PcModForced2 = t.pc_mod_forced2;
    }
    return 0;
}

int Tut_FirstPearl(int id) {
    const Piece* first = Paths.count > 0 ? Paths.pool[0].first_pc : nullptr;
    if (!first || first->pt_crt <= 2) return 0;
    Paused = 1;
    Hint_Box(id, nullptr, 4, nullptr, nullptr);
    return 0;
}

int Tut_Gauge(int id) {
    if (WinPoints >= WinPointsStart / 2) return 0;
    TImage* gauge = InGameInterface.gauge;
    Paused = 1;
    Hint_Arrow(id, nullptr, 3, Gfx_ImageWidth(gauge) / 2 + GAUGE_X, Gfx_ImageHeight(gauge) + GAUGE_Y, 1,
               nullptr, 0, nullptr);
    return 0;
}

int Tut_HammerEntry(int id) {
    if (id == 6) g.busy = 0;
    HammerAnnounceBlock = 1;
    return 0;
}

int Tut_LessonEntry(int) {
    g.busy = 0;
    return 0;
}

int Tut_HammerButton(int id) {
    if (g.busy != 0 || HammerState != 1) return 0;
    Paused = 1;
    int y = Hammers[HammerLevel].img_dy + HAMMER_ICON_Y;
    Hint_Arrow(id, nullptr, 4, HAMMER_ICON_X, y, 0, Lesson_Step1, -1, nullptr);
    g.busy = 1;
    return 0;
}

int Tut_HammerPearl(int id) {
    RightHit = RightReleased = 0;
    if (g.busy != 0 || HammerState != 2) return 0;
    const Piece* pc = Lesson_Pearl();
    if (!pc) return 0;
    Paused = 1;
    Hint_Arrow(id, nullptr, 4, static_cast<int>(pc->x), static_cast<int>(pc->y), 0, Lesson_Step2, -1, nullptr,
               Pearl_Target(pc));
    g.busy = 1;
    return 0;
}

int Tut_HammerReady(int id) {
    if (HammerState != 1) return 0;
    Paused = 1;
    Hint_Box(id, nullptr, 4, nullptr, nullptr);
    return 0;
}

int Tut_HammerLevel(int id) {
    int level = id == 10 ? 1 : 2, font = id == 10 ? 3 : 4;
    if (HammerState != 1 || HammerLevel != level) return 0;
    Paused = 1;
    Hint_Box(id, nullptr, font, nullptr, nullptr);
    return 0;
}

int Tut_Item(int id) {
    int type = id == 16 ? 0 : 1;
    const Item* it = Item_Of(type);
    if (!it) return 0;
    Paused = 1;
    Hint_Target target;
    target.kind = Hint_Target::ITEM;
    target.item_name = it->name;
    target.item_x = it->x;
    target.item_y = it->y;
    Hint_Arrow(id, nullptr, kItemFont[type], static_cast<int>(it->x), static_cast<int>(it->y), 1, nullptr, 0,
               Tutorials[id].img, target, 1);
    return 0;
}

void Tut_Actions_Reset() {
    g = Actions_State{};
}

int Tut_HelpOpen() {
    return g.help_open && Dlg_HelpOpen() ? 1 : 0;
}
