// The rows of the level settings panel: a table of caption, value and step functions.
#include "editor/editor_settings_panel.h"
#include <algorithm>
#include <cstdlib>
#include "chain/level_values.h"
#include "editor/editor_settings.h"
#include "editor/editor_ui.h"
#include "editor/editor_waves.h"
#include "engine/fonts.h"
#include "engine/gfx.h"
#include "engine/input.h"

namespace {
// The Windows virtual-key codes of the left and right Shift keys.
constexpr int kVkLShift = 160, kVkRShift = 161;
constexpr int kWinStep = 250;   // points of the win goal per step
constexpr int kChanceStep = 5;  // per mille of a power-up's chance per step
constexpr int kDelayStep = 500; // ms of a wave's wait per step
constexpr int kPearlsStep = 5;  // pearls of a wave per step
constexpr int kMinColours = 2;  // fewer colours never make a match of three
// Indexed by the low two bits of the mirror setting.
const char* const kMirrorNames[4] = {"none", "upside down", "left to right", "both ways"};

// One panel row. `arg` is passed to both functions, so one pair serves several rows (the modifier
// kind, gun or track jokers, coins or hammer). The closing row has neither function and shows only
// its caption.
struct Row {
    const char* caption;
    std::string (*value)(const Editor_Ui& ui, int arg);
    bool (*step)(Editor_Ui& ui, int arg, int steps);
    int arg;
};

Editor_Session& S(Editor_Ui& ui) {
    return *ui.session;
}
const LevelFile_Data& Set(const Editor_Ui& ui) {
    return ui.session->level.settings;
}
std::string On_Off(bool on) {
    return on ? "on" : "off";
}
std::string Num(int v) {
    return std::to_string(v);
}

std::string Mirror_Value(const Editor_Ui& ui, int) {
    return kMirrorNames[Set(ui).mirror & 3];
}
bool Mirror_Step(Editor_Ui& ui, int, int steps) {
    const LevelFile_Data& st = Set(ui);
    // Wraps in both directions: mirror 0 with one Left step gives ((0 - 1) % 4 + 4) % 4 = 3;
    // mirror 2 with Shift+Right (10 steps) gives 0. A negative pack is passed as 0 because
    // Editor_Set_Board refuses negative packs.
    return Editor_Set_Board(S(ui), st.pack < 0 ? 0 : st.pack, st.board, ((st.mirror + steps) % 4 + 4) % 4);
}

std::string Colours_Value(const Editor_Ui& ui, int) {
    return Num(Set(ui).colors_count);
}
// The first n colours; a level of its own picks how many, not which.
bool Colours_Step(Editor_Ui& ui, int, int steps) {
    // Clamped to kMinColours..LEVEL_COLORS_MAX. At 2 colours a Left step clamps back to 2, and the
    // check below then returns false with no history step.
    int n = std::clamp(Set(ui).colors_count + steps, kMinColours, LEVEL_COLORS_MAX);
    int colors[LEVEL_COLORS_MAX];
    for (int i = 0; i < n; ++i)
        colors[i] = i;
    return n != Set(ui).colors_count && Editor_Set_Colors(S(ui), colors, n);
}

std::string Win_Value(const Editor_Ui& ui, int) {
    return Num(Set(ui).win_points);
}
bool Win_Step(Editor_Ui& ui, int, int steps) {
    // Steps are 250 points and never go below 0: 1000 with Shift+Left becomes 1000 - 2500, which
    // is held at 0.
    int v = std::max(0, Set(ui).win_points + steps * kWinStep);
    return v != Set(ui).win_points && Editor_Set_Win_Points(S(ui), v);
}

std::string Joker_Value(const Editor_Ui& ui, int gun) {
    return Num(gun ? Set(ui).joker_on_gun : Set(ui).joker_on_path) + " %";
}
bool Joker_Step(Editor_Ui& ui, int gun, int steps) {
    int path = Set(ui).joker_on_path, at_gun = Set(ui).joker_on_gun;
    (gun ? at_gun : path) = std::clamp((gun ? at_gun : path) + steps, 0, 100);
    return (path != Set(ui).joker_on_path || at_gun != Set(ui).joker_on_gun) &&
           Editor_Set_Jokers(S(ui), path, at_gun);
}

std::string Flag_Value(const Editor_Ui& ui, int hammer) {
    return On_Off(hammer ? !Set(ui).no_hammer : !Set(ui).no_coins);
}
bool Flag_Step(Editor_Ui& ui, int hammer, int) {
    bool coins = !Set(ui).no_coins, ham = !Set(ui).no_hammer;
    (hammer ? ham : coins) = !(hammer ? ham : coins);
    return Editor_Set_Coins_Hammer(S(ui), coins, ham);
}

std::string Chance_Value(const Editor_Ui& ui, int kind) {
    int pm = Set(ui).mod_percent[kind];
    // Per mille shown as a percent with one decimal: 125 gives "12.5 %", 5 gives "0.5 %".
    return Num(pm / 10) + "." + Num(pm % 10) + " %";
}
bool Chance_Step(Editor_Ui& ui, int kind, int steps) {
    // Five per mille per step (Shift: 50, that is 5 %), within 0..1000; an unchanged value records
    // no history step.
    int v = std::clamp(Set(ui).mod_percent[kind] + steps * kChanceStep, 0, 1000);
    return v != Set(ui).mod_percent[kind] && Editor_Set_Mod_Chance(S(ui), kind, v);
}

// The waves of the selected track; ui.wave is the one the rows below show.
const PathFile_Track* Track(const Editor_Ui& ui) {
    const PathFile_Data& p = ui.session->level.paths;
    // Null when ui.track is outside the tracks, for example when no track exists.
    return ui.track >= 0 && ui.track < p.count ? &p.tracks[ui.track] : nullptr;
}
int Wave_At(const Editor_Ui& ui) {
    const PathFile_Track* t = Track(ui);
    // ui.wave is clamped into the selected track's waves, so a number chosen on a longer track
    // still shows that track's last wave; -1 when there is no track or it has no waves.
    return t && t->bursts_count > 0 ? std::clamp(ui.wave, 0, t->bursts_count - 1) : -1;
}

std::string Waves_Value(const Editor_Ui& ui, int) {
    const PathFile_Track* t = Track(ui);
    return t ? Num(t->bursts_count) + " (track " + Num(ui.track + 1) + ")" : "no track";
}
// More waves copy the last; fewer drop the last, down to one. Several at once (Shift) are
// one step of the history, as a drag is.
bool Waves_Step(Editor_Ui& ui, int, int steps) {
    const PathFile_Track* t = Track(ui);
    if (!t) return false;
    bool changed = false;
    // The begin/end pair makes every add or delete in the loop one history step. With 3 waves,
    // Shift+Left (-10) deletes two and the later passes find n = 1 and do nothing.
    Editor_Drag_Begin(S(ui));
    for (int i = 0; i < std::abs(steps); ++i) {
        int n = t->bursts_count;
        if (steps > 0 && n > 0)
            changed |= Editor_Add_Wave(S(ui), ui.track, n - 1, t->bursts[n - 1]) >= 0;
        else if (steps < 0 && n > 1)
            changed |= Editor_Delete_Wave(S(ui), ui.track, n - 1);
    }
    Editor_Drag_End(S(ui));
    return changed;
}

std::string Wave_Choice_Value(const Editor_Ui& ui, int) {
    int w = Wave_At(ui);
    return w < 0 ? "-" : Num(w + 1) + " of " + Num(Track(ui)->bursts_count);
}
bool Wave_Choice_Step(Editor_Ui& ui, int, int steps) {
    const PathFile_Track* t = Track(ui);
    if (t && t->bursts_count > 0) ui.wave = std::clamp(Wave_At(ui) + steps, 0, t->bursts_count - 1);
    // Only the shown wave moves, and the level is unchanged, so false keeps the screen from
    // refreshing.
    return false;
}

// arg: 0 pearls, 1 the wait after it (s), 2 the early end (pearls left).
std::string Wave_Value(const Editor_Ui& ui, int arg) {
    int w = Wave_At(ui);
    if (w < 0) return "-";
    const Burst& b = Track(ui)->bursts[w];
    // Milliseconds shown as seconds with one truncated decimal: 2500 gives "2.5 s", 1250 gives
    // "1.2 s".
    if (arg == 1) return Num(b.delay_after / 1000) + "." + Num(b.delay_after % 1000 / 100) + " s";
    if (arg == 2) return b.delay_pc == 0 ? "never" : "at " + Num(b.delay_pc) + " left";
    return Num(b.pieces_count);
}
bool Wave_Step(Editor_Ui& ui, int arg, int steps) {
    int w = Wave_At(ui);
    if (w < 0) return false;
    // The wave is changed on a copy and compared with the stored one first, so a value already at
    // its floor records no history step.
    Burst b = Track(ui)->bursts[w];
    // At least one pearl, five per step: 3 pearls with one Left step gives max(1, -2) = 1.
    if (arg == 0) b.pieces_count = std::max(1, b.pieces_count + steps * kPearlsStep);
    if (arg == 1) b.delay_after = std::max(0, b.delay_after + steps * kDelayStep);
    if (arg == 2) b.delay_pc = std::max(0, b.delay_pc + steps);
    return !(b == Track(ui)->bursts[w]) && Editor_Set_Wave(S(ui), ui.track, w, b);
}

// The order is the panel's order. The chance rows pass 0..9 as the index into mod_percent, and the
// table must hold exactly EDITOR_SETTING_ROWS entries. The last row has no step and can't be
// chosen.
const Row kRows[EDITOR_SETTING_ROWS] = {
    {"Mirroring", Mirror_Value, Mirror_Step, 0},
    {"Colours in play", Colours_Value, Colours_Step, 0},
    {"Points to win", Win_Value, Win_Step, 0},
    {"Jokers on the track", Joker_Value, Joker_Step, 0},
    {"Jokers at the gun", Joker_Value, Joker_Step, 1},
    {"Coins", Flag_Value, Flag_Step, 0},
    {"Hammer", Flag_Value, Flag_Step, 1},
    {"Chance: precision", Chance_Value, Chance_Step, 0},
    {"Chance: roll-back", Chance_Value, Chance_Step, 1},
    {"Chance: stardust", Chance_Value, Chance_Step, 2},
    {"Chance: freeze", Chance_Value, Chance_Step, 3},
    {"Chance: flame orb", Chance_Value, Chance_Step, 4},
    {"Chance: fireball", Chance_Value, Chance_Step, 5},
    {"Chance: chain", Chance_Value, Chance_Step, 6},
    {"Chance: score x2", Chance_Value, Chance_Step, 7},
    {"Chance: score x3", Chance_Value, Chance_Step, 8},
    {"Chance: bomb", Chance_Value, Chance_Step, 9},
    {"Waves", Waves_Value, Waves_Step, 0},
    {"Wave shown", Wave_Choice_Value, Wave_Choice_Step, 0},
    {"  its pearls", Wave_Value, Wave_Step, 0},
    {"  wait after it", Wave_Value, Wave_Step, 1},
    {"  next wave early", Wave_Value, Wave_Step, 2},
    {"Close: L or Esc", nullptr, nullptr, 0},
};
} // namespace

void Editor_Settings_Open(Editor_Ui& ui) {
    ui.box = EDITOR_BOX_SETTINGS;
    // The chosen row is kept off the closing caption row, the last one.
    ui.setting = std::clamp(ui.setting, 0, EDITOR_SETTING_ROWS - 2);
    Keys_Flush();
}

std::string Editor_Setting_Text(const Editor_Ui& ui, int row) {
    if (row < 0 || row >= EDITOR_SETTING_ROWS) return "";
    const Row& r = kRows[row];
    // A caption-only row is shown without ": ".
    return r.value ? std::string(r.caption) + ": " + r.value(ui, r.arg) : r.caption;
}

bool Editor_Setting_Step(Editor_Ui& ui, int row, int steps) {
    // A caption-only row or a zero step returns false without calling a step function.
    if (row < 0 || row >= EDITOR_SETTING_ROWS || !kRows[row].step || steps == 0) return false;
    return kRows[row].step(ui, kRows[row].arg, steps);
}

bool Editor_Settings_Frame(Editor_Ui& ui) {
    // The cursor stops at EDITOR_SETTING_ROWS - 2, so the closing caption row is never chosen.
    if (Key_Hit(VK_DOWN)) ui.setting = std::min(ui.setting + 1, EDITOR_SETTING_ROWS - 2);
    if (Key_Hit(VK_UP)) ui.setting = std::max(ui.setting - 1, 0);
    if (Key_Hit('L')) {
        ui.box = EDITOR_BOX_NONE;
        return false;
    }
    int times = Key_Down(kVkLShift) || Key_Down(kVkRShift) ? 10 : 1;
    // Right minus Left, so pressing both in one frame gives 0 and changes nothing; Shift makes
    // each step ten.
    int steps = (Key_Hit(VK_RIGHT) - Key_Hit(VK_LEFT)) * times;
    return Editor_Setting_Step(ui, ui.setting, steps);
}

void Editor_Settings_Draw(const Editor_Ui& ui) {
    constexpr float kX = 230, kY = 16, kW = 340, kLineH = 22;
    Gfx_SetBlend(BLEND_ALPHA);
    Gfx_SetColor(8, 12, 28);
    Gfx_SetAlpha(0.9f);
    // The panel is 20 + 22 * 23 = 526 units tall, one 22-unit line per row.
    Gfx_DrawRect(kX, kY, kW, 20 + kLineH * EDITOR_SETTING_ROWS);
    Gfx_SetAlpha(1);
    Font_Select(2);
    for (int row = 0; row < EDITOR_SETTING_ROWS; ++row) {
        bool chosen = row == ui.setting;
        // The chosen row is drawn in a warm yellow, the others near-white.
        Gfx_SetColor(chosen ? 255 : 225, chosen ? 214 : 225, chosen ? 90 : 210);
        Gfx_DrawText((chosen ? "> " : "  ") + Editor_Setting_Text(ui, row), kX + 14, kY + 10 + kLineH * row);
    }
    // The colour goes back to white so later drawing isn't tinted.
    Gfx_SetColor(255, 255, 255);
}
