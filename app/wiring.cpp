// The wiring of every table of function references.
#include "app/wiring.h"
#include "app/app_hooks.h"
#include "app/graphics_start.h"
#include "chain/chain_hooks.h"
#include "chain/fx_calls.h"
#include "chain/match.h"
#include "chain/path.h"
#include "chain/pc_mod.h"
#include "chain/piece.h"
#include "chain/shot.h"
#include "engine/fonts.h"
#include "engine/sound.h"
#include "fx/fx_recipes.h"
#include "fx/gfx_obj.h"
#include "fx/weather.h"
#include "gui/high_scores.h"
#include "gui/later_hooks.h"
#include "gui/main_menu.h"
#include "gui/map.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "gui/options_dialog.h"
#include "gui/player_dialog.h"
#include "gui/save_notice.h"
#include "gui/tutorial.h"
#include "gui/tutorial_actions.h"
#include "editor/editor_screen.h"
#include "play/flame_orb.h"
#include "play/trial_level.h"
#include "play/gun.h"
#include "play/hammer.h"
#include "play/ingame_dialogs.h"
#include "gui/ingame_frame.h"
#include "play/ingame_steps.h"
#include "play/items.h"
#include "play/lose_sequence.h"
#include "play/match_file.h"
#include "play/pc_mod_actions.h"
#include "play/pointer.h"
#include "play/precision_beam.h"

namespace {
// Adapters where a table's signature differs from the function that does the work.
void Win_Pc_Create(Path* path) {
    // The chain's table takes a free function, so this adapter forwards to the member function of
    // the path it is given.
    path->Win_Pc_Create();
}
void Item_Create_At(int kind, int x, int y) {
    // The table passes integer coordinates and Item_Create takes floats: (3, 120, 45) becomes
    // Item_Create(3, 120.0f, 45.0f).
    Item_Create(kind, static_cast<float>(x), static_cast<float>(y));
}
// Items made by shots go through the level run's item step, so a test's recorder sees them.
void Shot_Item_Create(int kind, int x, int y) {
    // InGame_Steps.item_create is read each time a shot makes an item, not when this hook is
    // installed. Installing it in Wiring_Chain, before Play_Steps fills that entry, therefore
    // works.
    Step_Run(InGame_Steps.item_create, kind, x, y);
}
// The roll-back offer goes through the level run's dialog table, like its other dialogs.
void Open_Rollback_Offer() {
    // The entry is looked up at call time, and Wiring_InGameDialogs fills it later within the same
    // Wiring_Install call.
    Step_Run(InGame_Dialogs.open_rollback_offer);
}

// The shooting entries come first from Chain_Shooting_Hooks, then the four entries that reach up
// into play, the gun and the dialogs.
void Chain_Entries(Chain_Hooks_Table& c) {
    Chain_Shooting_Hooks(c);
    c.Level_Lose = Level_Lose;
    c.Piece_Gone = Gun_Forget;
    // The chain asks here whether a dialog is open. The same Modal_Active also fills the last slot
    // of InGame_Dialogs.
    c.Dialog_Open = Modal_Active;
    c.Open_Rollback_Offer = Open_Rollback_Offer;
}

void Play_Steps(InGame_Steps_Table& s) {
    s.gun_reset = Gun_Reset;
    s.gun_right_click = Gun_RightClick;
    s.shots_update = Shots_Update;
    s.gun_update = Gun_Update;
    s.gun_toggle_guide = Gun_ToggleGuide;
    s.gun_draw_base = Gun_DrawBase;
    s.gun_draw_top = Gun_DrawTop;
    s.win_pc_create = Win_Pc_Create;
    s.hammer_reset = Hammer_Reset;
    s.items_reset = Items_Reset;
    s.hammer_input = Hammer_Input;
    s.hammer_update = Hammer_Update;
    s.items_update = Items_Update;
    s.precision_draw_beam = Precision_DrawBeam;
    s.hammer_draw_hovered = Hammer_DrawHovered;
    s.items_draw = Items_Draw;
    s.hammer_draw_icon = Hammer_DrawIcon;
    s.hammer_draw_cursor = Hammer_DrawCursor;
    s.items_kill_all = Items_KillAll;
    // This is the adapter and not Item_Create itself, because the signatures differ.
    s.item_create = Item_Create_At;
    s.match_files_delete = Match_Delete;
    s.tutorial_level_reset = Tutorial_LevelReset;
    s.tutorial_tick = Tutorial_Tick;
}

void Effect_Steps(InGame_Steps_Table& s) {
    s.fx_clear = FX_Clear;
    s.fx_update = FX_Update;
    s.fx_draw_layer = FX_DrawLayer;
    s.weather_level_start = Weather_LevelStart;
    s.weather_frame = Weather_Frame;
    // The remaining steps are recipes from the fx namespace, called by the level run for its own
    // sparkles, bursts and freezes.
    s.fx_gauge_sparkle = fx::FX_GaugeSparkle;
    s.fx_win_sparkle = fx::FX_WinSparkle;
    s.fx_win_burst = fx::FX_WinBurst;
    s.fx_pusher_fire = fx::FX_PusherFire;
    s.fx_freeze = fx::FX_Freeze;
}

// FX_Calls is the table the chain calls to spawn effects. Each entry names one fx recipe.
void Effect_Recipes(FX_Calls_Table& c) {
    c.pearl_halo = fx::FX_PearlHalo;
    c.pearl_halo_big = fx::FX_PearlHaloBig;
    c.fragments = fx::FX_Fragments;
    c.pearl_burst = fx::FX_PearlBurst;
    c.shot_trail = fx::FX_ShotTrail;
    c.fireball_trail = fx::FX_FireballTrail;
    c.muzzle_flash = fx::FX_MuzzleFlash;
    c.alarm_spark = fx::FX_AlarmSpark;
    c.reverse_swirl = fx::FX_ReverseSwirl;
    c.star_burst = fx::FX_StarBurst;
    c.chain_break = fx::FX_ChainBreak;
    c.score_sparkle = fx::FX_ScoreSparkle;
    c.area_bomb = fx::FX_AreaBomb;
    c.flame_trail = fx::FX_FlameTrail;
    c.hammer_charge_a = fx::FX_HammerChargeA;
    c.hammer_charge_b = fx::FX_HammerChargeB;
    c.hammer_smash = fx::FX_HammerSmash;
    c.text_popup = fx::FX_TextPopup;
    c.new_life = fx::FX_NewLife;
}

// Later holds the calls the gui makes upward, into high scores, saved matches, the player and
// options dialogs, the editor, the map and the window mode.
void Later_Entries(Later_Hooks& l) {
    l.hs_place = HS_Place;
    l.hs_open = HS_Open;
    l.hs_reset = HS_ResetAndSave;
    l.hs_reopen = HS_Reopen;
    l.match_exists = Match_Exists;
    l.match_load = Match_LoadOrNew;
    l.match_save = Match_SaveRunning;
    l.match_save_map = Match_SaveBetweenLevels;
    l.open_players = PlayerDialog_Open;
    l.open_options = OptionsDialog_Open;
    l.open_editor = Editor_Screen_FromMenu;
    l.players_restore = PlayerDialog_Restore;
    l.tutorial_resume = Tut_HelpClosed;
    l.map_clear_route = Map_ClearRoute;
    l.map_city_shown = Map_CityShown;
    l.map_pack_entry = Map_BeginLevel;
    l.map_disable_buttons = Map_DisablePanel;
    l.window_toggle = Window_ToggleMode;
}

// MainLoop_Suspend and MainLoop_Iteration call these through a null check. An entry left empty
// does nothing, with no error.
void Main_Loop_Steps(App_Hooks& h) {
    h.pointer_update = Pointer_Update;
    h.modal_update = Modal_Frame;
    h.modal_draw = Modal_Draw;
    h.match_rate_update = MatchRate_Update;
    h.music_update = Music_Update;
    h.ambience_update = Ambience_Update;
    // While the window is suspended, this runs on every main-loop iteration, not only once.
    h.audio_mute = Audio_Mute;
    h.fonts_reload = Fonts_LoadAll;
    h.window_mode_saved = Window_StoreMode;
    h.pointer_x = Pointer_X;
    h.pointer_y = Pointer_Y;
}
} // namespace

void Wiring_Chain() {
    Chain_Entries(Chain_Hooks);
    Shot_Hooks.item_create = Shot_Item_Create;
    // There is one removal action per modifier kind, indexes 0 to PCMOD_KINDS - 1, and each is
    // chosen by PcMod_RemovalAction for that kind.
    for (int k = 0; k < PCMOD_KINDS; ++k)
        PcModTypes[k].On_PieceRemoved = PcMod_RemovalAction(k);
}

void Wiring_PlaySteps() {
    Play_Steps(InGame_Steps);
    // The shot hooks get their item and flame-orb calls here. The item maker was set in
    // Wiring_Chain.
    Shot_Hooks.item_hit = Items_HitByShot;
    Shot_Hooks.flame_orb_update = FlameOrb_Update;
}

void Wiring_Effects() {
    Effect_Steps(InGame_Steps);
    Effect_Recipes(FX_Calls);
}

void Wiring_InGameDialogs() {
    // Aggregate initialisation fills the members in declaration order. These seven functions must
    // stay in the order of InGame_Dialogs_Table's members, or a dialog lands in another slot
    // wherever the signatures match.
    InGame_Dialogs = InGame_Dialogs_Table{Dlg_OpenReady,      Dlg_OpenLevelComplete, Dlg_GameOver, Dlg_OpenTrade,
                                          Dlg_OpenInGameMenu, Dlg_OpenLevelRefused,  Modal_Active};
}

void Wiring_Menus() {
    Later_Entries(Later);
    Main_Loop_Steps(App_GetHooks());
    SaveNotice_Install();
    MainMenu_Register();
    Map_Register();
    InGame_Register();
    // The editor screen is registered by its id with its step table. The other three screens
    // register themselves.
    Screen_Register(SCREEN_EDITOR, Editor_Screen_Steps());
    // A trial level run from the editor reports its end back to the editor screen.
    Trial_Hooks.finished = Editor_Screen_TrialFinished;
}

void Wiring_Install() {
    // App_Boot runs this before Config_Load and Graphics_Start, so that every table is filled
    // before any subsystem loads or a screen is set. Benchmarks call some of the steps alone, such
    // as Wiring_Chain and Wiring_PlaySteps.
    Wiring_Chain();
    Wiring_PlaySteps();
    Wiring_Effects();
    Wiring_InGameDialogs();
    Wiring_Menus();
}
