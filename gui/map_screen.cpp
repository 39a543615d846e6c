// The map's screen steps: load, enter, leave, the frame (keys, buttons, marker, draw) and
// the actions of the panel buttons.
#include <cmath>
#include <string>
#include "content/level_catalogue.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/gui_factories.h"
#include "gui/later_hooks.h"
#include "gui/map_state.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "gui/picture_dialogs.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "play/match.h"
#include "play/treasures.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/players.h"
#include "shell/resource.h"
#include "engine/screen.h"
#include "shell/texts.h"

// Shared state of the map screen. Build_Buttons, Panel_Reset and Enter reset or fill its fields,
// the actions read them, and the exported Map_ functions report them.
LCM_State LCM;

namespace {
const std::string kBtnDir = ".\\Images\\LevelChooseMenu\\lcm_btns\\";
constexpr int kPanelX = 103, kPanelY = 539;
constexpr int kStartFont = 6;

TImage* Load(const std::string& name) {
    return Gfx_LoadImage(Asset_Path(name));
}
// Loads from the button folder and centres the image's handle, so the marker and the arrows are
// placed by their centre.
TImage* Load_Mid(const std::string& name) {
    TImage* img = Load(kBtnDir + name);
    Gfx_MidHandle(img);
    return img;
}

// Sets or clears the flag bits. A null button is ignored, so callers may pass slots that were
// never built.
void Set_Flag(GUIBtn* b, int flag, bool on) {
    if (b) b->states = on ? (b->states | flag) : (b->states & ~flag);
}
// A missing button counts as disabled, so an action does nothing before Build_Buttons has run.
bool Disabled(int id) {
    return !LCM.btn[id] || (LCM.btn[id]->states & BTN_DISABLED);
}

void Begin_Level() {
    Map_BeginLevel();
}

// Starts the selected level; a pack's first level shows its city first.
void Start_Action(GUIBtn* = nullptr) {
    // Frame calls this for the Enter key without a button, so the disabled check also covers
    // keyboard starts. The selection is 0-based and levels are 1-based: selected 0 is level 1.
    if (Disabled(MAP_BTN_START) || !LCM_Valid(LCM.selected)) return;
    int level = LCM.selected + 1;
    // On a fresh entry (reason 0) a new run begins at that level. After a win the running match
    // goes on and only LevelCrt moves.
    if (LCM.reason == 0)
        Dlg_NewRun(level);
    else
        LevelCrt = level;
    const LevelInfo* info = Level_Info(level);
    // pack_id is 1-based, so pack 3 opens city 2. The level does not begin here, and city_no_start
    // is cleared for Map_CityShown.
    if (info && (info->flags & LEVEL_FLAG_CITY_BEFORE)) {
        LCM.city_no_start = 0;
        LCM.city = info->pack_id - 1;
        Dlg_OpenCity(LCM.city);
        return;
    }
    Begin_Level();
}

// After a win the match is kept between levels: it resumes at the selected next level.
void Save_Map_Form(int level) {
    // The saver is an optional hook. Without it, only a log line is written.
    if (Later.match_save_map)
        Later.match_save_map(level);
    else
        Log_Line("no match saver installed; the match after the won level is not saved");
}
void Save_Won_Match() {
    // Saves only after a win (reason 1) with a valid selection, as the 1-based level that was
    // picked.
    if (LCM.reason == 1 && LCM_Valid(LCM.selected)) Save_Map_Form(LCM.selected + 1);
}

void Menu_Action(GUIBtn* = nullptr) {
    if (Disabled(MAP_BTN_MENU)) return;
    // Escape also comes here, so a won match is saved before the switch to screen 0.
    Save_Won_Match();
    Screen_Set(0);
}

void Treasures_Action(GUIBtn*) {
    // A current player outside 0..kPlayerSlots-1 falls back to slot 0. If treasure_index is not
    // owned, the loop moves it to the lowest owned bit and then stops. Example: owned 0b0100 with
    // index 0 gives index 2. With nothing owned, the index is unchanged.
    int owned = Players.treasure_bits[CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0];
    for (int i = 0; i < TREASURES_COUNT && !(owned & (1 << LCM.treasure_index)); ++i)
        if (owned & (1 << i)) LCM.treasure_index = i;
    Dlg_OpenTreasure(LCM.treasure_index);
}

void Load_Images() {
    // Images load once. A non-null background marks them as loaded, so a later Map_Load reuses
    // them.
    if (LCM.bg) return;
    LCM.bg = Load(".\\Images\\levelchoosemenu\\lcm_bg.jpg");
    LCM.panel = Load(".\\Images\\levelchoosemenu\\lcm_interf.png");
    // These are stored in GUI_Shared before Build_Buttons runs the create functions.
    GUI_Factory_Shared& s = GUI_Shared;
    s.level_default = Load(kBtnDir + "btn_level_default.png");
    s.sub_default = Load(kBtnDir + "btn_subpack_default.png");
    s.sub_hovered = Load(kBtnDir + "btn_subpack_hovered.png");
    s.sub_pressed = Load(kBtnDir + "btn_subpack_pressed.png");
    s.level_marker = Load_Mid("btn_selected.png");
    s.arrow_default = Load_Mid("btn_arrow_default.png");
    s.arrow_hovered = Load_Mid("btn_arrow_hovered.png");
    s.arrow_pressed = Load_Mid("btn_arrow_pressed.png");
}

void Build_Buttons() {
    // Every button is rebuilt from scratch. The selection drops to -1 because the old nodes are
    // gone; Map_Load then selects level 0.
    LCM.buttons.Clear();
    LCM.nodes.clear();
    LCM.selected = -1;
    LCM.btn[MAP_BTN_MENU] =
        LCM.buttons.Add(Large_Create(MAP_BTN_MENU, 109, 541, Menu_Action, TxtLevelChoose[0]));
    GUIBtn* start = LCM.buttons.Add(Large_Create(MAP_BTN_START, 312, 541, Start_Action, TxtLevelChoose[1]));
    start->caption_font = kStartFont;
    start->caption_y -= 2;
    LCM.btn[MAP_BTN_START] = start;
    LCM.btn[MAP_BTN_TREASURES] =
        LCM.buttons.Add(Large_Create(MAP_BTN_TREASURES, 514, 541, Treasures_Action, TxtLevelChoose[2]));
    // Arrows start hidden, and Map_ArrowsShown counts only the ones not hidden.
    for (int id = MAP_ARROW_FIRST; id <= MAP_ARROW_LAST; ++id) {
        LCM.btn[id] = LCM.buttons.Add(LevelArrow_Create(id));
        Set_Flag(LCM.btn[id], BTN_HIDDEN, true);
    }
    // Nodes are capped at kPlayerLevels. Node i matches catalogue entry i and level i+1.
    int count = Catalogue.count < kPlayerLevels ? Catalogue.count : kPlayerLevels;
    for (int i = 0; i < count; ++i) {
        const LevelInfo& l = Catalogue.levels[i];
        LCM.nodes.push_back(LCM.buttons.Add(Level_Create(MAP_NODE, l.scr_x, l.scr_y, i)));
    }
}

void Panel_Reset() {
    // The mask keeps only the TREASURES_COUNT low bits; with 3 treasures it is 0b111.
    int owned =
        Players.treasure_bits[CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0] &
        ((1 << TREASURES_COUNT) - 1);
    Set_Flag(LCM.btn[MAP_BTN_TREASURES], BTN_DISABLED, owned == 0);
    for (int i = 0; i < TREASURES_COUNT; ++i)
        if (owned & (1 << i)) {
            LCM.treasure_index = i;
            break;
        }
    // Start and menu are enabled again, since Map_DisablePanel may have turned them off. The
    // captions are set again on every entry.
    Set_Flag(LCM.btn[MAP_BTN_START], BTN_DISABLED, false);
    Set_Flag(LCM.btn[MAP_BTN_MENU], BTN_DISABLED, false);
    LCM.btn[MAP_BTN_START]->caption = TxtLevelChoose[1];
    LCM.btn[MAP_BTN_MENU]->caption = TxtLevelChoose[0];
    LCM.btn[MAP_BTN_TREASURES]->caption = TxtLevelChoose[2];
}

void Enter() {
    Mouse_Show();
    Panel_Reset();
    // MatchInProgress is copied as the reason: 0 is a fresh entry and 1 is after a win. Any other
    // value is only logged.
    LCM.reason = MatchInProgress;
    LCM.arrow_crossroad = -1;
    if (LCM.reason == 0)
        LCM_FreshEntry();
    else if (LCM.reason == 1)
        LCM_AfterWin();
    else
        Log_Line("hmm.. LCM_Enter_Reason = " + std::to_string(LCM.reason));
}

void Leave() {
    // Closes any open dialog so that it does not stay over the next screen.
    Modal_Close();
}

void Debug_Keys() {
    // Works only in DebugMode 1. Plus and minus move the selection, and Space marks the selected
    // level complete through LevelCrt.
    if (DebugMode != 1) return;
    if (Key_Hit(VK_ADD)) {
        LCM_Select(LCM.selected + 1);
    } else if (Key_Hit(VK_SUBTRACT)) {
        LCM_Select(LCM.selected - 1);
    } else if (Key_Hit(VK_SPACE) && LCM_Valid(LCM.selected)) {
        LevelCrt = LCM.selected + 1;
        Level_MarkComplete();
    }
}

void Marker_Pulse() {
    // The clock advances even with no selection, and half its value is the angle in degrees.
    // Example: clock 540 gives 270 and a sine of -1, so the scale is 0.67 for a subpack node and
    // 0.4 otherwise, with rotation 270.
    LCM.marker_clock += static_cast<int>(FrameTime);
    if (!LCM_Valid(LCM.selected)) return;
    GUIBtn* n = LCM.nodes[LCM.selected];
    int a = LCM.marker_clock / 2;
    float s = static_cast<float>(std::sin(a * M_PI / 180.0));
    const LevelInfo& l = Catalogue.levels[LCM.selected];
    n->img_selected_scale = (l.flags & LEVEL_FLAG_SUBPACK) ? 0.835f + 0.165f * s : 0.5f + 0.1f * s;
    n->img_selected_rotate = a % 360;
}

void Draw() {
    // The plain alpha state is set before the background and again after the buttons, so the
    // treasure icons draw with it whatever the buttons left behind.
    Dlg_Plain(BLEND_ALPHA);
    Gfx_DrawImage(LCM.bg, 0, 0, 0);
    Gfx_DrawImage(LCM.panel, kPanelX, kPanelY, 0);
    LCM.buttons.Draw_All();
    Dlg_Plain(BLEND_ALPHA);
    int owned = Players.treasure_bits[CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0];
    for (int i = 0; i < TREASURES_COUNT; ++i)
        if (owned & (1 << i)) Gfx_DrawImage(Treasures[i].img, Treasures[i].x, Treasures[i].y, 0);
}

void Frame() {
    // Escape wins over Enter in the same frame.
    if (Key_Hit(VK_ESCAPE))
        Menu_Action();
    else if (Key_Hit(VK_RETURN))
        Start_Action();
    // Any step can switch screens: the menu, start, a debug key or a button callback. ScreenState
    // is checked after each step, and the rest of the frame stops once the map is no longer screen
    // 2.
    if (ScreenState != 2) return;
    Debug_Keys();
    if (ScreenState != 2) return;
    LCM.buttons.Update_All();
    if (ScreenState != 2) return;
    Marker_Pulse();
    Draw();
}

} // namespace

void Map_BeginLevel() {
    Screen_Set(1);
}
void Map_ClearRoute() {
    // With MatchInProgress at 0, the map's next Enter takes the fresh-entry path.
    MatchInProgress = 0;
}
int Map_CityShown() {
    return LCM.city_no_start;
}
void Map_DisablePanel(int on) {
    // Covers every id below MAP_NODE, which means the panel buttons and the arrows.
    for (int id = 0; id < MAP_NODE; ++id)
        Set_Flag(LCM.btn[id], BTN_DISABLED, on != 0);
}

void Map_Load() {
    // The catalogue and images must exist, and the node and arrow hooks must be installed, before
    // Build_Buttons creates nodes. Level 0 is selected after the build because the build reset the
    // selection.
    Catalogue_Build();
    Load_Images();
    GUI_Shared.level_up = LCM_NodeUp;
    GUI_Shared.arrow_up = LCM_ArrowUp;
    Build_Buttons();
    LCM_Select(0);
}

void Map_Register() {
    // Registered as screen 2, the id that Frame and Map_SaveOnQuit check.
    Screen_Register(2, {Enter, Leave, Frame});
}

GUIBtn* Map_Button(int id) {
    return id >= 0 && id < MAP_NODE ? LCM.btn[id] : nullptr;
}

GUIBtn* Map_Node(int level) {
    return LCM_Valid(level) ? LCM.nodes[level] : nullptr;
}

void Map_SaveOnQuit() {
    // Nothing is saved unless the map is showing after a win.
    if (ScreenState != 2 || LCM.reason != 1) return;
    // While the route choice is pending no next level is chosen yet: the match is kept at
    // the level just won, so its score and lives survive and the choice is offered again.
    if (Map_ArrowsShown() > 0) {
        Save_Map_Form(LevelCrt);
        return;
    }
    // Otherwise the match is saved at the selected next level.
    Save_Won_Match();
}

int Map_Selected() {
    return LCM.selected;
}

int Map_Reason() {
    return LCM.reason;
}

int Map_VictoryCount() {
    return LCM.victories;
}

int Map_ArrowsShown() {
    int n = 0;
    for (int id = MAP_ARROW_FIRST; id <= MAP_ARROW_LAST; ++id)
        n += LCM.btn[id] && !(LCM.btn[id]->states & BTN_HIDDEN);
    return n;
}
