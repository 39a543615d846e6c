// The in-game controls (the "main menu" button of the board's interface) and the in-game
// menu window: main menu, replay level, resume game.
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/gui_factories.h"
#include "gui/later_hooks.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "gui/ingame_frame.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "shell/resource.h"
#include "engine/screen.h"
#include "shell/texts.h"
#include "play/trial_level.h"

namespace {
const char* const kMenuBtnStem = ".\\Images\\InGame\\IG_btns\\ig_btn_menu";
const char* const kWindowName = ".\\Images\\InGame\\IG_Options\\ig_options_bg.png";
// The menu button has id 0, and InGame_Controls_Load looks that id up to avoid adding the button
// twice.
constexpr int kMenuBtnId = 0, kMenuBtnX = 0, kMenuBtnY = 610;
constexpr int kMenuBtnFont = 2;
// Offsets inside the window. Row i of kBtnY pairs with actions[i] and TxtInGameMenu[i] in
// Menu_Setup.
constexpr int kBtnX = 121, kBtnY[3] = {138, 189, 241};

TImage* g_window = nullptr;

// In a trial this ends the trial through Trial_Finish, without saving the match or clearing
// Paused. Otherwise the match is saved when a saver is installed, before the screen changes to the
// main menu.
void Menu_MainMenu(GUIBtn*) {
    if (Trial_Active()) {
        Modal_Close();
        return Trial_Finish(0); // back where the trial started
    }
    if (Later.match_save) Later.match_save();
    Paused = 0;
    Screen_Set(0);
    Modal_Close();
}
void Menu_Replay(GUIBtn*) {
    Modal_Close();
    Paused = 0;
    // Score goes back to its value at the start of the level, so points from the abandoned attempt
    // are dropped.
    Score = ScoreStartLevel;
    Level_Start();
}
void Menu_Resume(GUIBtn*) {
    Modal_Close();
    Paused = 0;
}

void Menu_Setup() {
    // Set here and cleared by each of the three actions.
    Paused = 1;
    Mouse_Show();
    Dlg.buttons.Clear();
    // The window is centred from its image size, so InGame_Controls_Load must have loaded g_window
    // before the menu opens.
    Dlg_Centre(Gfx_ImageWidth(g_window), Gfx_ImageHeight(g_window));
    const GUIBtn_Callback actions[3] = {Menu_MainMenu, Menu_Replay, Menu_Resume};
    for (int i = 0; i < 3; ++i)
        Dlg_Add(Large_Create(i, Dlg.x + kBtnX, Dlg.y + kBtnY[i], actions[i], TxtInGameMenu[i]));
}
void Menu_Update() {
    // Escape resumes the game.
    if (Key_Hit(VK_ESCAPE)) return Menu_Resume(nullptr);
    Dlg.buttons.Update_All();
}
void Menu_Draw() {
    Dlg_Plain(BLEND_ALPHA);
    Gfx_DrawImage(g_window, Dlg.x, Dlg.y, 0);
    Dlg.buttons.Draw_All();
}

void Menu_Button_Up(GUIBtn*) {
    Dlg_OpenInGameMenu();
}
} // namespace

void Dlg_OpenInGameMenu() {
    Modal_Open(Menu_Setup, Menu_Update, Menu_Draw, 1);
}

void InGame_Controls_Load() {
    // The window image is loaded only once, and the Find check below stops a second call from
    // adding a second button.
    if (!g_window) g_window = Gfx_LoadImage(Asset_Path(kWindowName));
    GUI_List& list = InGame_Buttons();
    if (list.Find(kMenuBtnId)) return;
    auto b = GUIBtn::Create(kMenuBtnId, kMenuBtnX, kMenuBtnY);
    TImage* hov = b->SetInfo_Img(kMenuBtnStem, BTN_HAS_HOVERED, 1, 0, 109, 40);
    b->SetInfo_Img(kMenuBtnStem, BTN_HAS_PRESSED, 1, 0, 109, 40);
    b->SetInfo_Img(kMenuBtnStem, BTN_HAS_DEFAULT, 1, 0, 109, 40);
    // When the hovered image fails to load, the hit box and the caption centre fall back to 109 by
    // 40.
    int w = hov ? Gfx_ImageWidth(hov) : 109, h = hov ? Gfx_ImageHeight(hov) : 40;
    b->SetInfo_Hit(0, 0, w, h);
    b->SetInfo_Caption(TxtInGameButton[0], kMenuBtnFont, 215, 245, 255, BTN_STYLE_CAPTION, w / 2, h / 2);
    // Only the release callback is set, so the menu opens when the button is let go.
    b->SetInfo_Callback(nullptr, Menu_Button_Up, nullptr);
    list.Add(std::move(b));
}
