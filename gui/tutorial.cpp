// The hint table, the tick that runs the hints of the current level, and the per-player flags.
#include "gui/tutorial.h"
#include <string>
#include "engine/gfx.h"
#include "gui/later_hooks.h"
#include "gui/modal.h"
#include "gui/tutorial_actions.h"
#include "gui/tutorial_windows.h"
#include "play/ingame_steps.h"
#include "chain/level_state.h"
#include "shell/players.h"
#include "shell/resource.h"
#include "play/trial_level.h"

Tutorial Tutorials[TUTORIAL_COUNT];

namespace {
constexpr int kSectionHints = 5; // players file section of the hint flags
constexpr int kPair = TUTORIAL_PAIR_ONLY;

struct Row {
    int level_min, level_max;
    Tutorial_Action entry, frame;
    int has_picture;
    int forced, forced2;
};

// The 21 hints in id order.
const Row kRows[TUTORIAL_COUNT] = {
    {1, 1, Tut_Help, nullptr, 0, -1, -1},                 // 0 help pages
    {1, 1, nullptr, Tut_FirstPearl, 0, -1, -1},           // 1 match three
    {2, 2, Tut_Picture_Forced, nullptr, 1, 1, -1},        // 2 roll-back
    {3, 3, Tut_Picture, nullptr, 1, -1, -1},              // 3 chroma pearls
    {3, 3, nullptr, Tut_Gauge, 0, -1, -1},                // 4 the gauge
    {4, 4, Tut_Picture, nullptr, 1, -1, -1},              // 5 the hammer comes
    {4, 4, Tut_HammerEntry, Tut_HammerButton, 0, -1, -1}, // 6 click the hammer
    {4, 4, Tut_LessonEntry, Tut_HammerPearl, 0, -1, -1},  // 7 smash a pearl
    {5, 5, Tut_Picture_Forced, nullptr, 1, 3, -1},        // 8 freeze
    {5, 5, nullptr, Tut_HammerReady, 0, -1, -1},          // 9 hammer available
    {5, 10, Tut_HammerEntry, Tut_HammerLevel, 0, -1, -1}, // 10 second hammer
    {5, 10, Tut_HammerEntry, Tut_HammerLevel, 0, -1, -1}, // 11 third hammer
    {6, 6, Tut_Picture_Forced, nullptr, 1, 5, -1},        // 12 fireball
    {7, 7, Tut_Picture_Forced, nullptr, 1, 9, -1},        // 13 area bomb (with 14)
    {kPair, kPair, nullptr, nullptr, 1, 0, -1},           // 14 precision beam
    {8, 8, Tut_Picture_Forced, nullptr, 1, 4, -1},        // 15 flame orb
    {8, 8, nullptr, Tut_Item, 1, -1, -1},                 // 16 coins
    {8, 8, nullptr, Tut_Item, 1, -1, -1},                 // 17 artefacts
    {9, 9, Tut_Picture_Forced, nullptr, 1, 2, -1},        // 18 stardust (with 19)
    {kPair, kPair, nullptr, nullptr, 1, 6, -1},           // 19 chained pearl
    {10, 10, Tut_Picture_Forced, nullptr, 1, 7, 8},       // 20 double and triple score
};

struct Tutorial_State {
    int entry_done = 0; // 1 once the first tick after a level start has run
};
Tutorial_State g;

int Player() {
    return CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0;
}

int32_t* Flags_Of(int id) {
    if (id < 0 || id >= TUTORIAL_COUNT) return nullptr;
    return &Players.hint_flags[Player() * kPlayerHints + id];
}

std::string Picture_Name(int id) {
    return std::string(".\\Images\\GUI\\Dlgs\\Tutorial\\") + (id < 10 ? "0" : "") + std::to_string(id) +
           ".png";
}

bool In_Level(const Tutorial& t) {
    if (t.level_min != -1 && LevelCrt < t.level_min) return false;
    return !(t.level_max != -1 && LevelCrt > t.level_max);
}
} // namespace

void Tutorial_Load() {
    Hint_Windows_Load();
    for (int id = 0; id < TUTORIAL_COUNT; ++id) {
        const Row& r = kRows[id];
        Tutorial& t = Tutorials[id];
        TImage* img = t.img;
        t = Tutorial{};
        t.id = id;
        t.level_min = r.level_min;
        t.level_max = r.level_max;
        t.Action_OnLevelEntry = r.entry;
        t.Action_OnFrame = r.frame;
        t.pc_mod_forced = r.forced;
        t.pc_mod_forced2 = r.forced2;
        t.img = img;
        if (r.has_picture && !t.img) t.img = Gfx_LoadImage(Asset_Path(Picture_Name(id)));
    }
    Tutorials[13].tut_pair = 14;
    Tutorials[18].tut_pair = 19;
}

void Tutorial_LevelReset() {
    g.entry_done = 0;
    Tut_Actions_Reset();
    Hint_Windows_LevelReset();
}

void Tutorial_Tick() {
    // Hints switched off suppress every hint, whatever the flags say; a level tried from the
    // editor is no lesson (its author knows the game, and its number is no campaign level's).
    bool off = Players.hints_off[Player()] == 1 || Trial_Active();
    for (int i = 0; i < TUTORIAL_COUNT && !off; ++i) {
        const Tutorial& t = Tutorials[i];
        if (Tutorial_Flags(i) & (HINT_SHOWN | HINT_SUPPRESSED)) continue;
        if (!In_Level(t)) continue;
        Tutorial_Action act = g.entry_done == 0 ? t.Action_OnLevelEntry : t.Action_OnFrame;
        if (act) act(i);
    }
    g.entry_done = 1;
}

void Tutorial_ClearFlags(int mask) {
    for (int id = 0; id < TUTORIAL_COUNT; ++id)
        *Flags_Of(id) &= ~mask;
    Players_SaveSection(kSectionHints);
}

int Tutorial_Flags(int id) {
    const int32_t* f = Flags_Of(id);
    return f ? *f : 0;
}

void Tutorial_SetFlags(int id, int bits) {
    int32_t* f = Flags_Of(id);
    if (!f) return;
    *f |= bits;
    int pair = Tutorials[id].tut_pair;
    if (int32_t* p = Flags_Of(pair)) *p |= bits;
    Players_SaveSection(kSectionHints);
}

int Tutorial_OpenHint() {
    if (Tut_HelpOpen()) return 0;
    return Hint_Windows_Open();
}

int Tutorial_OpenHintTakesKey() {
    return Tut_HelpOpen() ? 1 : Hint_Windows_TakesKey();
}

bool Tutorial_ArrowTarget(int& x, int& y) {
    return Hint_Windows_Arrow(x, y);
}
