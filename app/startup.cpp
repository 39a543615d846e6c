// Start-up order. Each step names the subsystem it brings up; the order matters (the
// catalogue before anything that loads, the screen before fonts and images, the players
// file after the images).
#include "app/startup.h"
#include "app/wiring.h"
#include "chain/chain_draw.h"
#include "content/embedded.h"
#include "editor/editor_screen.h"
#include "content/level_catalogue.h"
#include "engine/audio_out.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "gui/modal.h"
#include "gui/dialog.h"
#include "gui/high_scores.h"
#include "gui/main_menu.h"
#include "gui/map.h"
#include "gui/credits_dialog.h"
#include "gui/options_dialog.h"
#include "gui/player_dialog.h"
#include "gui/msg_boxes.h"
#include "gui/picture_dialogs.h"
#include "gui/tutorial.h"
#include "chain/match.h"
#include "fx/fx_images.h"
#include "fx/gfx_obj.h"
#include "fx/weather.h"
#include "play/gun.h"
#include "gui/ingame_frame.h"
#include "play/match.h"
#include "play/match_file.h"
#include "play/pointer.h"
#include "play/powerups.h"
#include "app/app_hooks.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "engine/fonts.h"
#include "app/graphics_start.h"
#include "shell/log.h"
#include "shell/os_detect.h"
#include "shell/paths.h"
#include "shell/players.h"
#include "shell/random.h"
#include "shell/resource.h"
#include "engine/screen.h"
#include "shell/texts.h"
#include "touch/multi_touch.h"

namespace {
struct Startup_State {
    TImage* logo = nullptr;           // ".\images\GUI\logo_loading.jpg"
    TImage* logo_publisher = nullptr; // ".\images\GUI\logo_loading_publisher.jpg"
    uint32_t logo_clock = 0;
    bool show_logo = true; // headless runs skip it: script frames stay aligned
};
Startup_State g_start;

Platform* P() {
    return Platform_Get();
}

void Apply_Options(const App_Options& o) {
    if (!o.save_dir.empty()) Paths_SetSaveDir(o.save_dir);
    if (!o.content_dir.empty()) {
        Paths_SetContentDir(o.content_dir);
        AssetPrefix = "";
    }
    Audio_ForceSilent(o.headless);
    g_start.show_logo = !o.headless && !o.skip_logo;
}

void Draw_Publisher_Logo() {
    Gfx_SetColor(255, 255, 255);
    Gfx_DrawImage(g_start.logo_publisher, ScreenCenterX, ScreenCenterY, 0);
}

void Logo_Show() {
    if (!g_start.show_logo) return;
    Gfx_ReplaceImage(g_start.logo_publisher,
                     Gfx_LoadImage(Asset_Path(".\\images\\GUI\\logo_loading_publisher.jpg")));
    Gfx_MidHandle(g_start.logo_publisher);
    Font_Select(9);
    Gfx_SetBlend(BLEND_SOLID);
    Draw_Publisher_Logo();
    Gfx_Present(-1);
    g_start.logo_clock = P()->Millisecs();
    // The other logo is decoded while the first one is already on the screen.
    Gfx_ReplaceImage(g_start.logo, Gfx_LoadImage(Asset_Path(".\\images\\GUI\\logo_loading.jpg")));
    Gfx_MidHandle(g_start.logo);
}

// The logo's second wait: the logo is drawn again and `work` (the loading that needs nothing
// drawn) runs, and the wait sleeps only what is left of its 2500 ms, so the menu follows the
// moment it ends.
void Logo_Finish(void (*work)()) {
    if (!g_start.show_logo) {
        work();
        return;
    }
    int wait = 2000 - static_cast<int>(P()->Millisecs() - g_start.logo_clock);
    if (wait > 0) P()->Sleep_Ms(wait);
    uint32_t shown = P()->Millisecs(); // the second wait runs on from the first: the logo stays
    Gfx_SetColor(0, 0, 0);
    Gfx_DrawRect(0, 0, ScreenWidth, ScreenHeight);
    Draw_Publisher_Logo();
    Font_Select(9);
    Gfx_Present(-1);
    work();
    int left = 2500 - static_cast<int>(P()->Millisecs() - shown);
    if (left > 0) P()->Sleep_Ms(left);
}

// 14. Players file (sets FirstRun). 15. Music track 0 decoded, not yet played. Then every
// image's texture, so entering the menu uploads nothing.
void Load_Behind_Logo() {
    HS_Create();
    Players_Load();
    HS_Normalise();
    Music_Load(0, 1);
    MusicSlot = 0;
    Gfx_PrepareTextures();
}

// Every subsystem's load or reset step, in the order they depend on each other.
void Images_LoadAll() {
    FX_LoadImages();
    Weather_Init();
    FX_Clear();
    Match_Init();
    PowerUps_Init();
    Catalogue_Build();
    Pieces_Load_Images();
    Gun_LoadImages();
    PowerUps_LoadImages();
    InGame_Load();
    InGame_Controls_Load();
    Dialogs_Load();
    PictureDialogs_Load();
    MainMenu_Load();
    HS_LoadImages();
    PlayerDialog_Load();
    CreditsDialog_Load();
    OptionsDialog_Load();
    Map_Load();
    Tutorial_Load();
}

} // namespace

bool App_Boot(const App_Options& o) {
    App_StateReset();
    Match_Reset();
    Input_Reset();
    Touch_Reset();
    // 1. The content catalogue, then the engine services.
    Content_RegisterEmbedded();
    // 2. Build-time values and the fixed tables other subsystems own.
    Apply_Options(o);
    Fonts_Reset();
    Modal_Reset();
    Pointer_StateReset();
    Wiring_Install();
    // 3. The window title is set when the screen opens (Graphics_Start).
    // 4. Seed the random generator (a given seed makes the run repeatable).
    Rand_Seed(o.seed_given ? o.seed : P()->Millisecs());
    // 5. The operating-system line.
    Os_Detect();
    Log_Line(Os_StartupLine());
    // 6. Configuration text file; the command line may override the window mode.
    Config_Load();
    if (o.windowed) WindowedMode = 1;
    if (o.fullscreen) WindowedMode = 0;
    // 7. The screen.
    if (!Graphics_Start()) return false;
    // 8. Texts. 9. Fonts. 10. Loading logo. 11. Every subsystem's images.
    Texts_Init();
    Fonts_LoadAll();
    Logo_Show();
    Images_LoadAll();
    // 12. Audio. 13. Logo finish, with 14 and 15 (players file, music track 0) done in its wait.
    Audio_Init();
    Logo_Finish(Load_Behind_Logo);
    Music_Play(0);
    // 16. The screens (registered with the wiring); the main menu is entered (or, from the command line, a match at a level).
    if (o.editor) {
        std::string message;
        Editor_Screen_Open(o.editor_source, message);
        Screen_Set(SCREEN_EDITOR);
    } else if (o.level > 0) {
        Match_StartAt(o.level);
    } else {
        Screen_Set(0);
    }
    // 17. First run: the welcome box asks for the player's name.
    if (FirstRun == 1 && o.level <= 0 && !o.editor) {
        Dlg_OpenWelcome();
        Gfx_PrepareTextures(); // its images too, before the first frame
    }
    return true;
}

void App_SaveOnQuit() {
    Match_SaveOnQuit();
    Map_SaveOnQuit();
    OptionsDialog_SaveOnQuit();
}

void App_Shutdown() {
    Screen_Reset();
    Modal_Reset();
    Sound_Reset();
}
