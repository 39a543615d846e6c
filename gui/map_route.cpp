// The map's route rules: which nodes a player sees and may start, and the walk onward after
// a won level. Every index read from the players file or from the catalogue is checked
// against the catalogue before it is used.
#include <cmath>
#include <string>
#include "content/level_catalogue.h"
#include "engine/gfx.h"
#include "gui/gui_btn.h"
#include "gui/map_state.h"
#include "gui/picture_dialogs.h"
#include "gui/tutorial.h"
#include "chain/level_state.h"
#include "play/treasures.h"
#include "shell/log.h"
#include "shell/players.h"

namespace {
// Players-file sections. Save_Route relies on these two being next to each other.
constexpr int kSectionRoutes = 3, kSectionSuccessor = 4;
// Per-level bits in the player's level_state table.
constexpr int kLevelRevealed = 0x01, kLevelUnlocked = 0x02;
constexpr int kMaxBranches = LEVEL_REVEALS_MAX;

// A CurrentPlayer outside the slot range falls back to slot 0, so the table accessors below stay
// inside the per-player tables.
int Player() {
    return CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0;
}
// Each player owns kPlayerLevels entries of each table. Callers pass indexes that LCM_Valid has
// accepted.
int32_t& State(int i) {
    return Players.level_state[Player() * kPlayerLevels + i];
}
int32_t& Routes(int i) {
    return Players.route_bits[Player() * kPlayerLevels + i];
}
int32_t& Successor(int i) {
    return Players.successor[Player() * kPlayerLevels + i];
}
const LevelInfo& Entry(int i) {
    return Catalogue.levels[i];
}
// Branch b of entry e as a catalogue index, -1 when it leads nowhere known.
int Branch(const LevelInfo& e, int b) {
    // Returns -1 for a branch number outside reveals_count or kMaxBranches, and for a target that
    // LCM_Valid rejects.
    if (b < 0 || b >= e.reveals_count || b >= kMaxBranches) return -1;
    return LCM_Valid(e.reveals_level[b]) ? e.reveals_level[b] : -1;
}
int Branch_Count(const LevelInfo& e) {
    // reveals_count capped at kMaxBranches.
    return e.reveals_count < kMaxBranches ? e.reveals_count : kMaxBranches;
}

void Set_Flag(GUIBtn* b, int flag, bool on) {
    if (!b) return;
    b->states = on ? (b->states | flag) : (b->states & ~flag);
}

void Hide_Arrows() {
    for (int id = MAP_ARROW_FIRST; id <= MAP_ARROW_LAST; ++id)
        Set_Flag(LCM.btn[id], BTN_HIDDEN, true);
}

// The nodes as the tables say: visible with bit 0x01; enabled with bit 0x02 (or never).
void Nodes_From_Tables(bool enable) {
    // An index that LCM_Valid rejects reads as state 0, so its node is hidden and disabled.
    for (int i = 0; i < static_cast<int>(LCM.nodes.size()); ++i) {
        int s = LCM_Valid(i) ? State(i) : 0;
        Set_Flag(LCM.nodes[i], BTN_HIDDEN, !(s & kLevelRevealed));
        Set_Flag(LCM.nodes[i], BTN_DISABLED, !enable || !(s & kLevelUnlocked));
    }
    Hide_Arrows();
}

// A route taken changes the route bits and the successor: both sections in one write.
void Save_Route() {
    // Writes sections 3 and 4 together (a count of 2).
    Players_SaveSections(kSectionRoutes, kSectionSuccessor - kSectionRoutes + 1);
}

// Takes branch `branch` of crossroad b, leading to level u.
void Take_Branch(int b, int branch, int u) {
    // Selecting and showing u also sets u's revealed and unlocked bits. The branch bit and the
    // successor are then saved together.
    LCM_Select(u);
    LCM_Show(u);
    Routes(b) |= 1 << branch;
    Successor(b) = u;
    Save_Route();
}

// The centre of a node: its position plus half its default image.
void Node_Centre(const GUIBtn* n, int& x, int& y) {
    x = n->x + Gfx_ImageWidth(n->img_default.img) / 2;
    y = n->y + Gfx_ImageHeight(n->img_default.img) / 2;
}

// untaken[0] gets no arrow. Arrows go to untaken[1] onward, on arrow ids 4..6. Each arrow is
// placed at its node's centre, the node itself is hidden, and custom_data1/2 hold the target level
// and branch number. The rotation is measured from the crossroad's top-left corner, so a node
// centre 30 pixels right and 30 down gives 45 degrees. Branch 0's level is then hidden, "start"
// and "main menu" are disabled, the panel captions are cleared, and the route hint opens.
void Offer_Arrows(int b, const int* untaken, int n) {
    const GUIBtn* cross = LCM.nodes[b];
    LCM.arrow_crossroad = b;
    for (int k = 1; k < n && k + MAP_ARROW_FIRST <= MAP_ARROW_LAST; ++k) {
        int u = Branch(Entry(b), untaken[k]);
        Log_Line("branch level = " + std::to_string(u));
        GUIBtn* node = LCM.nodes[u];
        Set_Flag(node, BTN_HIDDEN, true);
        Set_Flag(node, BTN_DISABLED, true);
        GUIBtn* a = LCM.btn[k + MAP_ARROW_FIRST];
        int x, y;
        Node_Centre(node, x, y);
        a->SetPos(x, y);
        Set_Flag(a, BTN_HIDDEN | BTN_DISABLED, false);
        a->custom_data1 = u;
        a->custom_data2 = untaken[k];
        a->rotate = static_cast<int>(std::atan2(static_cast<double>(y - cross->y), x - cross->x) * 180.0 / M_PI);
    }
    LCM_Hide(Branch(Entry(b), 0));
    Set_Flag(LCM.btn[MAP_BTN_START], BTN_DISABLED, true);
    Set_Flag(LCM.btn[MAP_BTN_MENU], BTN_DISABLED, true);
    for (int id = MAP_BTN_MENU; id <= MAP_BTN_TREASURES; ++id)
        LCM.btn[id]->caption = "";
    Dlg_OpenRouteHint(cross->x, cross->y);
}

// A valid stored successor is selected and the walk stops there. Otherwise the valid branches
// whose route bit is clear are collected. With three or more, arrows are offered. With exactly
// two, the second is taken: route bits 0b001 over three branches leave {1, 2}, so branch 2 is
// taken. With fewer, branch 0 is taken when it is valid, even if it was taken before.
void Crossroad(int b) {
    const LevelInfo& e = Entry(b);
    Log_Line("crossroad level taken=" + std::to_string(Routes(b)) + "crt dir=" + std::to_string(Successor(b)));
    int d = Successor(b);
    if (d != -1 && LCM_Valid(d)) {
        LCM_Select(d);
        Log_Line("forced dir = " + std::to_string(d));
        return;
    }
    int untaken[kMaxBranches];
    int n = 0;
    for (int branch = 0; branch < Branch_Count(e); ++branch) {
        if (Branch(e, branch) < 0) continue;
        if (Routes(b) & (1 << branch))
            Log_Line("branch already taken = " + std::to_string(branch) + " for level = " +
                     std::to_string(Branch(e, branch)));
        else
            untaken[n++] = branch;
    }
    Log_Line("branches = " + std::to_string(n));
    if (n >= 3) return Offer_Arrows(b, untaken, n);
    if (n == 2) return Take_Branch(b, untaken[1], Branch(e, untaken[1]));
    int def = Branch(e, 0);
    Log_Line("def branch=" + std::to_string(def));
    if (def >= 0) Take_Branch(b, 0, def);
}

void Award_Treasure(const LevelInfo& l) {
    // A treasure is awarded only by a treasure-giving level with a goodie in 0..TREASURES_COUNT -
    // 1 that the player doesn't already own.
    if (l.gives != LEVEL_GIVES_TREASURE || l.goodie < 0 || l.goodie >= TREASURES_COUNT) return;
    if (Treasure_Owned(l.goodie)) return;
    Treasure_Award(l.goodie);
    Log_Line("got a treasure = " + std::to_string(l.goodie));
    // The button opens the dialog from now on, not only from the next visit.
    Set_Flag(LCM.btn[MAP_BTN_TREASURES], BTN_DISABLED, false);
    Dlg_OpenTreasure(l.goodie);
}
} // namespace

int LCM_Valid(int level) {
    // A level is valid only if it is inside the catalogue count, the per-player tables and the
    // node list, and its node exists.
    return level >= 0 && level < Catalogue.count && level < kPlayerLevels &&
           level < static_cast<int>(LCM.nodes.size()) && LCM.nodes[level] != nullptr;
}

void LCM_Select(int level) {
    if (!LCM_Valid(level)) {
        Log_Line("cant find btn level=" + std::to_string(level));
        return;
    }
    // The previous selection loses its mark only when it is a valid index.
    if (LCM_Valid(LCM.selected)) Set_Flag(LCM.nodes[LCM.selected], BTN_SELECTED, false);
    Set_Flag(LCM.nodes[level], BTN_SELECTED, true);
    LCM.selected = level;
}

void LCM_Hide(int level) {
    if (!LCM_Valid(level)) return;
    Set_Flag(LCM.nodes[level], BTN_HIDDEN | BTN_DISABLED, true);
    // Hiding also clears both bits in the player's table, so Nodes_From_Tables keeps the node
    // hidden later. The file is not written here.
    State(level) &= ~(kLevelRevealed | kLevelUnlocked);
}

void LCM_Show(int level) {
    if (!LCM_Valid(level)) return;
    Set_Flag(LCM.nodes[level], BTN_HIDDEN | BTN_DISABLED, false);
    State(level) |= kLevelRevealed | kLevelUnlocked;
}

void LCM_FreshEntry() {
    // The nodes are shown as the tables say, and then every branch of a crossroad whose route bit
    // is clear is hidden. Hint flags are cleared, and the player's last level is selected, or 0
    // when it is invalid.
    Nodes_From_Tables(true);
    for (int i = 0; i < static_cast<int>(LCM.nodes.size()); ++i) {
        if (!LCM_Valid(i) || Entry(i).reveals_count <= 1) continue;
        for (int b = 0; b < Branch_Count(Entry(i)); ++b)
            if (!(Routes(i) & (1 << b))) LCM_Hide(Branch(Entry(i), b));
    }
    Tutorial_ClearFlags(HINT_SHOWN);
    int crt = Players.last_level[Player()];
    LCM_Select(LCM_Valid(crt) ? crt : 0);
}

namespace {
void After_Win() {
    // LevelCrt counts from 1, so level 1 is catalogue index 0. LCM_ArrowUp stores u + 1 the same
    // way.
    int c = LevelCrt - 1;
    // The nodes stay disabled while the walk after a win runs.
    Nodes_From_Tables(false);
    if (!LCM_Valid(c)) {
        Log_Line("level just won is not on the map: " + std::to_string(LevelCrt));
        return;
    }
    const LevelInfo& l = Entry(c);
    Award_Treasure(l);
    // After the final level, only the victory count and dialog follow, with no route step.
    if (l.flags & LEVEL_FLAG_FINAL) {
        LCM.victories += 1;
        Dlg_OpenVictory();
        return;
    }
    int b = c;
    // At a pack end the walk continues from branch_level. That level's successor is reset and
    // saved, so Crossroad offers its choice again instead of following the old one.
    if (l.flags & LEVEL_FLAG_PACK_END) {
        b = l.branch_level;
        Log_Line("pack end, going to level " + std::to_string(b));
        if (!LCM_Valid(b)) return;
        Successor(b) = -1;
        Players_SaveSection(kSectionSuccessor);
    }
    const LevelInfo& e = Entry(b);
    if (e.flags & LEVEL_FLAG_CROSSROAD)
        Crossroad(b);
    else
        LCM_Select(Branch(e, 0));
    // The city index is pack_id - 1, and city_no_start is set to 1 for it.
    if (e.flags & LEVEL_FLAG_CITY_AFTER) {
        LCM.city_no_start = 1;
        LCM.city = e.pack_id - 1;
        Dlg_OpenCity(LCM.city);
    }
}
} // namespace

// The treasure, a pack end's successor and the route taken: one write of the players file.
void LCM_AfterWin() {
    // The batch collects the section writes made inside After_Win, so the players file is written
    // once.
    Players_BatchBegin();
    After_Win();
    Players_BatchEnd();
}

void LCM_NodeUp(GUIBtn* btn) {
    // A node that is already selected is not selected again.
    if (btn && btn->custom_data1 != LCM.selected) LCM_Select(btn->custom_data1);
}

void LCM_ArrowUp(GUIBtn* btn) {
    int u = btn ? btn->custom_data1 : -1;
    int b = LCM.arrow_crossroad;
    // The branch number is range-checked before it is used as a shift count.
    if (!LCM_Valid(u) || !LCM_Valid(b) || btn->custom_data2 < 0 || btn->custom_data2 >= kMaxBranches) return;
    Routes(b) |= 1 << btn->custom_data2;
    Successor(b) = u;
    Save_Route();
    // Every other visible arrow is hidden together with its target level, which also clears that
    // level's bits.
    for (int id = MAP_ARROW_FIRST; id <= MAP_ARROW_LAST; ++id) {
        GUIBtn* a = LCM.btn[id];
        if (a == btn || (a->states & BTN_HIDDEN)) continue;
        LCM_Hide(a->custom_data1);
        Set_Flag(a, BTN_HIDDEN, true);
    }
    Set_Flag(btn, BTN_HIDDEN, true);
    // The chosen level becomes LevelCrt (counting from 1), and its pack's city opens with
    // city_no_start 0.
    LevelCrt = u + 1;
    LCM.city_no_start = 0;
    LCM.city = Entry(u).pack_id - 1;
    Dlg_OpenCity(LCM.city);
}
