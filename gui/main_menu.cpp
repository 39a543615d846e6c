// The main menu screen.
#include "gui/main_menu.h"
#include <string>
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "gui/dialog.h"
#include "gui/gui_factories.h"
#include "gui/gui_focus.h"
#include "gui/gui_list.h"
#include "gui/later_hooks.h"
#include "gui/menu_sparkle.h"
#include "gui/mm_bird.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/players.h"
#include "shell/random.h"
#include "shell/resource.h"
#include "engine/screen.h"
#include "shell/texts.h"

namespace {
// The asset folder that every path passed to Load and Load_Strip is joined to.
const std::string kDir = ".\\images\\mainmenu\\";
// The flag strip has 20 cells played at 25 cells per unit of FrameDt, drawn at (184, 112).
constexpr int kFlagCells = 20, kFlagFps = 25, kFlagX = 184, kFlagY = 112;
constexpr int kPanelX = 565, kPanelY = 89;
constexpr int kPlayX = 635, kPlayY = 138, kPlayFont = 3;
constexpr int kColumnX = 586;
constexpr int kColumnY[5] = {254, 302, 351, 399, 447};
constexpr int kLogoMargin = 10;
// The editor button sits 13 pixels below the top of the plate.
constexpr int kPlateX = 565, kPlateY = 512; // the level editor's plate below the panel
constexpr int kEditorY = kPlateY + 13;
// Button ids: "play" is 0, the five column buttons are 1..5 in the order of kColumnY and ups in
// Build_Buttons, and the editor is 6. MainMenu_SetUserCaption finds the user button by kBtnUser.
enum { kBtnPlay = 0, kBtnRelaxed, kBtnUser, kBtnOptions, kBtnScores, kBtnExit, kBtnEditor };

struct Main_Menu {
    TImage* bg = nullptr;
    TImage* panel = nullptr;
    TImage* plate = nullptr;
    TImage* portal = nullptr;
    TImage* tree = nullptr;
    TImage* fog = nullptr;
    TImage* flag = nullptr;
    TImage* logo = nullptr;
    GUI_List buttons;
    MMBird_List birds;
    int fog_offset = 0;   // pixels, 0 <= offset < screen width
    int fog_delay = 0;    // ms before the fog starts drifting; stays negative once run out
    float flag_frame = 0; // cell of the flag, fractional
};
Main_Menu g;

TImage* Load(const std::string& name) {
    return Gfx_LoadImage(Asset_Path(kDir + name));
}
// Loads a strip of square cells, each cell pixels wide and high.
TImage* Load_Strip(const std::string& name, int cell, int cells) {
    return Gfx_LoadAnimImage(Asset_Path(kDir + name), cell, cell, 0, cells);
}

void Play_Up(GUIBtn*) {
    MainMenu_Play(0);
}
void Relaxed_Up(GUIBtn*) {
    MainMenu_Play(1);
}
void User_Up(GUIBtn*) {
    // A null hook leaves the button doing nothing.
    if (Later.open_players) Later.open_players();
}
void Options_Up(GUIBtn*) {
    if (Later.open_options) Later.open_options();
}
void Scores_Up(GUIBtn*) {
    if (Later.hs_open) Later.hs_open(-1, 0);
}
void Exit_Up(GUIBtn*) {
    Dlg_OpenQuit();
}
void Editor_Up(GUIBtn*) {
    if (Later.open_editor) Later.open_editor();
}

// The list is cleared first, so MainMenu_Load can run again without adding duplicates.
void Build_Buttons() {
    g.buttons.Clear();
    auto play = GUIBtn::Create(kBtnPlay, kPlayX, kPlayY);
    const std::string stem = kDir + "mm_btns\\mm_btn_play";
    TImage* hov = play->SetInfo_Img(stem, BTN_HAS_HOVERED, 1, 0, 88, 89);
    play->SetInfo_Img(stem, BTN_HAS_PRESSED, 1, 0, 88, 89);
    play->SetInfo_Img(stem, BTN_HAS_DEFAULT, 1, 0, 88, 89);
    // When the hovered image fails to load, the hit box falls back to 88 by 89.
    int w = hov ? Gfx_ImageWidth(hov) : 88, h = hov ? Gfx_ImageHeight(hov) : 89;
    play->SetInfo_Hit(0, 0, w, h);
    play->SetInfo_Caption(TxtMainMenu[0], kPlayFont, 255, 255, 255, BTN_STYLE_CAPTION, w / 2, h / 2);
    play->SetInfo_Callback(nullptr, Play_Up, nullptr);
    g.buttons.Add(std::move(play));
    const GUIBtn_Callback ups[5] = {Relaxed_Up, User_Up, Options_Up, Scores_Up, Exit_Up};
    for (int i = 0; i < 5; ++i)
        g.buttons.Add(MM_Create(kBtnRelaxed + i, kColumnX, kColumnY[i], ups[i]));
    g.buttons.Add(MM_Create(kBtnEditor, kColumnX, kEditorY, Editor_Up));
}

// The modal check is repeated after each step because each step can open a dialog: focus keys,
// Escape (quit box) or Return (continue box). Once a dialog opens, the rest of the menu's input is
// skipped for this frame.
void Input() {
    if (Modal_Active()) return;
    GUI_Focus_Keys(g.buttons);
    if (Modal_Active()) return;
    if (Key_Hit(VK_ESCAPE))
        Dlg_OpenQuit();
    else if (Key_Hit(VK_RETURN))
        MainMenu_Play(0);
    if (Modal_Active()) return;
    g.buttons.Update_All();
}

void Draw_Fog() {
    // The delay counts down only while it is not negative. After that it stays negative and the
    // fog moves one pixel per frame, wrapping at the screen width.
    if (g.fog_delay >= 0) g.fog_delay -= static_cast<int>(FrameTime);
    if (g.fog_delay < 0) {
        g.fog_offset += 1;
        if (g.fog_offset >= ScreenWidth) g.fog_offset = 0;
    }
    Gfx_DrawImage(g.fog, static_cast<float>(g.fog_offset), 0, 0);
    // A second copy one screen width to the left fills the gap. For example, with an offset of 100
    // on an 800-wide screen the copies are drawn at 100 and -700.
    Gfx_DrawImage(g.fog, static_cast<float>(g.fog_offset - ScreenWidth), 0, 0);
}

void Draw_Logo() {
    // A black rectangle of the logo's size goes behind it, and the logo is drawn with light
    // blending, then alpha is restored.
    int lw = Gfx_ImageWidth(g.logo), lh = Gfx_ImageHeight(g.logo);
    float ly = static_cast<float>(ScreenHeight - lh - kLogoMargin);
    Gfx_SetColor(0, 0, 0);
    Gfx_DrawRect(kLogoMargin, ly, static_cast<float>(lw), static_cast<float>(lh));
    Gfx_SetColor(255, 255, 255);
    Gfx_SetBlend(BLEND_LIGHT);
    Gfx_DrawImage(g.logo, kLogoMargin, ly, 0);
    Gfx_SetBlend(BLEND_ALPHA);
}
} // namespace

// Each image is swapped in through Gfx_ReplaceImage, so a reload replaces the previous one. The
// portal image carries LanguageSuffix in its name. The birds and their spawn countdown are reset,
// and the buttons are rebuilt.
void MainMenu_Load() {
    Gfx_ReplaceImage(g.bg, Load("mm_bg.bmp"));
    Gfx_ReplaceImage(g.panel, Load("mm_interface.png"));
    Gfx_ReplaceImage(g.plate, Load("mm_editor_plate.png"));
    Gfx_ReplaceImage(g.portal, Load("mm_layer_01_portal" + LanguageSuffix + ".png"));
    Gfx_ReplaceImage(g.tree, Load("mm_layer_05_tree.png"));
    Gfx_ReplaceImage(g.fog, Load("mm_layer_10_fog.png"));
    // The flag cells are 30 by 20, unlike the square bird cells.
    Gfx_ReplaceImage(g.flag, Gfx_LoadAnimImage(Asset_Path(kDir + "mm_flag.png"), 30, 20, 0, kFlagCells));
    Gfx_ReplaceImage(g.logo, Load("mm_logo_studio.jpg"));
    Gfx_ReplaceImage(MMBird_Img.small_left, Load_Strip("mm_bird30_left.png", 30, MMBIRD_CELLS));
    Gfx_ReplaceImage(MMBird_Img.small_right, Load_Strip("mm_bird30_right.png", 30, MMBIRD_CELLS));
    Gfx_ReplaceImage(MMBird_Img.large_left, Load_Strip("mm_bird36_left.png", 36, MMBIRD_CELLS));
    Gfx_ReplaceImage(MMBird_Img.large_right, Load_Strip("mm_bird36_right.png", 36, MMBIRD_CELLS));
    g.birds.Clear();
    g.birds.spawn_countdown = 0;
    Build_Buttons();
}

void MainMenu_Register() {
    // The main menu has no leave function.
    Screen_Register(0, {MainMenu_Enter, nullptr, MainMenu_Frame});
}

void MainMenu_Enter() {
    Ambience_StartMenu();
    Music_Play(0);
    Mouse_Show();
    // Each entry starts with a random fog position, a fog delay of 0..99 ms and a random flag
    // cell.
    g.fog_offset = Fx_Rand(0, ScreenWidth - 1);
    g.fog_delay = Fx_Rand(0, 99);
    g.flag_frame = static_cast<float>(Fx_Rand(0, kFlagCells - 1));
    g.birds.Clear();
    Menu_Sparkles_Clear();
    MainMenu_SetUserCaption();
}

void MainMenu_Frame() {
    Input();
    Menu_Sparkles_Update();
    Menu_Sparkles_Spawn_Portal();
    Dlg_Plain(BLEND_ALPHA);
    Gfx_DrawImage(g.bg, 0, 0, 0);
    MainMenu_DrawFlag(kFlagX, kFlagY);
    MainMenu_BirdsFrame();
    Draw_Fog();
    Gfx_DrawImage(g.tree, 0, 0, 0);
    Gfx_DrawImage(g.portal, 0, 0, 0);
    Menu_Sparkles_Draw();
    Dlg_Plain(BLEND_ALPHA);
    if (!Modal_Active()) {
        Gfx_DrawImage(g.panel, kPanelX, kPanelY, 0);
        Gfx_DrawImage(g.plate, kPlateX, kPlateY, 0);
        g.buttons.Draw_All();
        GUI_Focus_Draw(g.buttons);
    }
    Draw_Logo();
}

void MainMenu_SetUserCaption() {
    // Does nothing while the list has no user button.
    if (GUIBtn* b = g.buttons.Find(kBtnUser)) b->caption = TxtMainMenu[2] + PlayerNames[CurrentPlayer];
}

// Relaxed_Mode is set even when the continue box opens instead of the map. The route choice is
// cleared only on the path that goes straight to the map.
void MainMenu_Play(int relaxed) {
    Relaxed_Mode = relaxed;
    if (Later.match_exists && Later.match_exists()) {
        Dlg_OpenContinue();
        return;
    }
    if (Later.map_clear_route) Later.map_clear_route();
    Screen_Set(2);
}

void MainMenu_DrawFlag(int x, int y) {
    // The frame advances by 25 * FrameDt and wraps into 0..19, keeping the fraction. For example,
    // 19.6 advanced by 0.8 gives 20.4, which becomes 0.4.
    g.flag_frame += kFlagFps * FrameDt;
    while (static_cast<int>(g.flag_frame) >= kFlagCells)
        g.flag_frame -= kFlagCells;
    Gfx_DrawImage(g.flag, static_cast<float>(x), static_cast<float>(y), static_cast<int>(g.flag_frame));
}

void MainMenu_BirdsFrame() {
    g.birds.Frame();
}

void MainMenu_BirdsClear() {
    g.birds.Clear();
}

void MainMenu_DrawTree() {
    Gfx_DrawImage(g.tree, 0, 0, 0);
}

int MainMenu_BirdCount() {
    return static_cast<int>(g.birds.birds.size());
}
