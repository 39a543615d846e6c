// The menus' message boxes: quit, continue, welcome with the name entry, hints toggled,
// name in use, user deleted, reset scores and the save notice.
#include <string>
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/gui_focus.h"
#include "gui/later_hooks.h"
#include "gui/main_menu.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "gui/name_edit.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "engine/fonts.h"
#include "shell/players.h"
#include "engine/screen.h"
#include "shell/texts.h"

namespace {
enum { kYes = 0, kNo, kRetry, kMenu, kContinue, kNewGame, kTrade, kRisk, kReady, kOk };
// Two-button rows place the left button at x 39 and the right one at x 205, both at y 187.
constexpr int kRowX1 = 39, kRowX2 = 205, kRowY = 187;
constexpr int kSingleX = 121, kSingleY = 170;
constexpr int kNameFont = 5, kNameY = 155; // the welcome box's name entry field

struct Menu_Boxes {
    std::string name; // the welcome box's name entry
    Name_Edit edit;
};
// One name buffer and editor serve the welcome box, and Welcome_Setup clears them on each opening.
Menu_Boxes g;

void Close_Only(GUIBtn*) {
    Modal_Close();
}

// A two-button box with the keys Escape and Enter.
template <GUIBtn_Callback OnEscape, GUIBtn_Callback OnEnter> void Keys_Then_Buttons() {
    // Escape is checked first and then Enter; the buttons update only when neither key was hit.
    // The callbacks get a null button, and the shown ones ignore it.
    if (Key_Hit(VK_ESCAPE)) return OnEscape(nullptr);
    if (Key_Hit(VK_RETURN)) return OnEnter(nullptr);
    Dlg.buttons.Update_All();
}

// Quit box.
void Quit_Yes(GUIBtn*) {
    Modal_Close();
    QuitRequested = 1;
}
void Quit_Setup() {
    Dlg_Begin(DLG1);
    Dlg_Button(kYes, kRowX1, kRowY, Quit_Yes, 6);
    Dlg_Button(kNo, kRowX2, kRowY, Close_Only, 6);
}
void Quit_Draw() {
    Dlg_DrawBg(DLG1);
    Dlg_WrapCentred(8, TxtMessages[0], 70, 80, Dlg_W(DLG1) - 140);
    Dlg.buttons.Draw_All();
}

// Continue box.
void Continue_Yes(GUIBtn*) {
    Modal_Close();
    // Keeps the mode chosen in the menu, since the load hook may replace Relaxed_Mode. If the menu
    // chose 0 and the save held 1, the level restarts under mode 0. The chosen mode is restored in
    // every case.
    int chosen = Relaxed_Mode;
    if (Later.match_load) Later.match_load();
    if (chosen == 0 && Relaxed_Mode == 1) {
        Relaxed_Mode = 0;
        Level_Start();
    }
    Relaxed_Mode = chosen;
}
void Continue_New(GUIBtn*) {
    Modal_Close();
    // The new run starts at level 1, the optional hook clears the route, and the map screen (2)
    // follows.
    Dlg_NewRun(1);
    if (Later.map_clear_route) Later.map_clear_route();
    Screen_Set(2);
}
void Continue_Setup() {
    Paused = 1;
    Dlg_Begin(DLG1);
    Dlg_Button(kContinue, kRowX1, kRowY, Continue_Yes, 6);
    Dlg_Button(kNewGame, kRowX2, kRowY, Continue_New, 16);
}
void Continue_Draw() {
    Dlg_DrawBg(DLG1);
    Dlg_WrapCentred(8, TxtMessages[2], 50, 50, Dlg_W(DLG1) - 100);
    Dlg.buttons.Draw_All();
}

// Welcome box with its name entry.
void Welcome_Continue(GUIBtn*) {
    // An empty entry keeps the existing name. Otherwise the name goes to PlayerNames and to the
    // config key "PLAYER" plus the index, e.g. "PLAYER2" for player 2.
    if (!g.name.empty()) {
        PlayerNames[CurrentPlayer] = g.name;
        Config_SetValue("PLAYER" + std::to_string(CurrentPlayer), g.name);
    }
    Modal_Close();
    MainMenu_SetUserCaption();
    Dlg_NewRun(1);
    Screen_Set(1);
}
// Adapts Welcome_Continue to the no-argument on_enter call.
void Welcome_Enter() {
    Welcome_Continue(nullptr);
}
void Welcome_Setup() {
    Paused = 1;
    g.name.clear();
    NameEdit_Start(g.edit, g.name);
    Dlg_Begin(DLG2);
    Dlg.focus_keys = FOCUS_UP_DOWN; // the name field reads what it types
    // The title font is fitted once at set-up and reused by Welcome_Draw.
    Dlg.title_font = Font_Fit(TxtTitles[5], 8, Dlg_W(DLG2) - 110, 40);
    Dlg_Button(kContinue, kSingleX, kSingleY, Welcome_Continue, 6);
}
// The name editor takes the keys; Enter on a typed name accepts it.
void Welcome_Update() {
    Name_Edit_Calls calls;
    calls.on_enter = Welcome_Enter;
    NameEdit_Frame(g.edit, g.name, calls);
    // Enter may have closed the box through Welcome_Continue, so its buttons are not updated
    // afterwards.
    if (!Modal_Active()) return;
    Dlg.buttons.Update_All();
}
void Welcome_Draw() {
    Dlg_DrawBg(DLG2);
    int w = Dlg_W(DLG2);
    Dlg_Centred(Dlg.title_font, TxtTitles[5], w / 2, 80);
    Dlg_Centred(6, TxtMessages[5], w / 2, 116);
    Dlg_Centred(kNameFont, g.name, w / 2, kNameY);
    // The name is drawn centred on w/2 at kNameY, so the cursor starts half its width left of
    // centre. Example: a 300-wide box and an 80-wide name give x = Dlg.x + 110. The font is
    // selected first so the measurements use it.
    Font_Select(kNameFont);
    int x = Dlg.x + w / 2 - Gfx_TextWidth(g.name) / 2;
    int y = Dlg.y + kNameY - Gfx_TextHeight() / 2;
    NameEdit_DrawCursor(g.edit, g.name, kNameFont, x, y);
    Dlg.buttons.Draw_All();
}

// The one-button boxes on dlg2: text font, text, and what "OK" leads to.
struct Ok_Box {
    int font;
    // Only a pointer is kept, so the text must stay alive while the box is open.
    const std::string* text;
    void (*after)();
};
// A single shared record, so opening another OK box replaces the previous one's font, text and
// follow-up.
Ok_Box g_ok;

void Ok_Act(GUIBtn*) {
    // The box closes before the follow-up runs, so the follow-up can open the next dialog.
    Modal_Close();
    if (g_ok.after) g_ok.after();
}
void Ok_Setup() {
    Dlg_Begin(DLG2);
    Dlg_Button(kOk, kSingleX, kSingleY, Ok_Act, 6);
}
void Ok_Update() {
    // Any key works as OK.
    if (Dlg_AnyKey()) return Ok_Act(nullptr);
    Dlg.buttons.Update_All();
}
void Ok_Draw() {
    Dlg_DrawBg(DLG2);
    Dlg_WrapCentred(g_ok.font, *g_ok.text, 60, 75, Dlg_W(DLG2) - 120);
    Dlg.buttons.Draw_All();
}
void Open_Ok(int font, const std::string& text, void (*after)()) {
    g_ok = {font, &text, after};
    Modal_Open(Ok_Setup, Ok_Update, Ok_Draw, 1);
}

void Reopen_Options() {
    if (Later.open_options) Later.open_options();
}
// Reopens the players dialog. The restore argument is 1 here for the name entry and 0 in the next
// helper for the selection.
void Reopen_Players_Entry() {
    if (Later.open_players) Later.open_players();
    if (Later.players_restore) Later.players_restore(1);
}
void Reopen_Players_Selection() {
    if (Later.open_players) Later.open_players();
    if (Later.players_restore) Later.players_restore(0);
}

// The save notice pauses a level under it and lets it run on as it was.
int g_paused_under_notice = 0;
void Notice_Done() {
    Paused = g_paused_under_notice;
}

// Reset-scores box.
void Reopen_Scores() {
    // Prefers hs_reopen and falls back to hs_open(-1, 0). With neither hook, nothing reopens.
    if (Later.hs_reopen)
        Later.hs_reopen();
    else if (Later.hs_open)
        Later.hs_open(-1, 0);
}
// Both answers close the box and reopen the scores; only Yes resets them first.
void Reset_Yes(GUIBtn*) {
    Modal_Close();
    if (Later.hs_reset) Later.hs_reset();
    Reopen_Scores();
}
void Reset_No(GUIBtn*) {
    Modal_Close();
    Reopen_Scores();
}
void Reset_Setup() {
    Paused = 1;
    Dlg_Begin(DLG1);
    Dlg_Button(kYes, kRowX1, kRowY, Reset_Yes, 6);
    Dlg_Button(kNo, kRowX2, kRowY, Reset_No, 6);
}
void Reset_Draw() {
    Dlg_DrawBg(DLG1);
    Dlg_WrapCentred(8, TxtMessages[12], 50, 50, Dlg_W(DLG1) - 100);
    Dlg.buttons.Draw_All();
}
} // namespace

void Dlg_OpenQuit() {
    Modal_Open(Quit_Setup, Keys_Then_Buttons<Close_Only, Quit_Yes>, Quit_Draw, 1);
}
void Dlg_OpenContinue() {
    Modal_Open(Continue_Setup, Keys_Then_Buttons<Continue_New, Continue_Yes>, Continue_Draw, 1);
}
void Dlg_OpenWelcome() {
    Modal_Open(Welcome_Setup, Welcome_Update, Welcome_Draw, 1);
}
void Dlg_OpenHintsToggled() {
    // off is 1 only when hints_off is exactly 1, choosing TxtHintNotice[1]; any other value
    // chooses [0].
    int off = Players.hints_off[CurrentPlayer] == 1;
    Open_Ok(8, TxtHintNotice[off], Reopen_Options);
}
void Dlg_OpenNameInUse() {
    Open_Ok(8, TxtMessages[13], Reopen_Players_Entry);
}
void Dlg_OpenUserDeleted() {
    Open_Ok(6, TxtMessages[15], Reopen_Players_Selection);
}
void Dlg_OpenSaveFailed(const std::string& text) {
    // The current pause is saved before it is forced to 1.
    g_paused_under_notice = Paused;
    Paused = 1;
    Open_Ok(4, text, Notice_Done);
}
void Dlg_OpenResetScores() {
    Modal_Open(Reset_Setup, Keys_Then_Buttons<Reset_No, Reset_Yes>, Reset_Draw, 1);
}
