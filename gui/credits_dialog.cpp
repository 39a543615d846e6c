// The credits window.
#include "gui/credits_dialog.h"
#include <string>
#include "engine/gfx.h"
#include "gui/dialog.h"
#include "gui/gui_factories.h"
#include "gui/gui_focus.h"
#include "gui/gui_list.h"
#include "gui/later_hooks.h"
#include "gui/modal.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/options.h"
#include "shell/resource.h"
#include "shell/texts.h"

const char* const CreditsText =
    "Game design, programming and art: the Orbivale team. Music and sound: generated for the game. "
    "Fonts: the game's two open fonts. Thanks to everyone who played the early builds and "
    "sent us their high scores.";

namespace {
const std::string kDir = ".\\images\\mainmenu\\dlg_credits\\";
constexpr int kOffsetX = 10, kOffsetY = 41;

// x and y are the window's top-left corner, already including the fixed offsets. version is built
// once by CreditsDialog_Load.
struct Credits_Window {
    TImage* bg = nullptr;
    TImage* studio = nullptr;
    int x = 0, y = 0;
    std::string version;
};
Credits_Window g;

// Closes the credits first, then reopens options only if that hook is set.
void Back(GUIBtn*) {
    Modal_Close();
    if (Later.open_options) Later.open_options();
}

// The window is centred on the background image size, so CreditsDialog_Load must run before the
// window opens. The shared button list is rebuilt, dropping any earlier dialog's buttons.
void Place() {
    g.x = ScreenCenterX - Gfx_ImageWidth(g.bg) / 2 + kOffsetX;
    g.y = ScreenCenterY - Gfx_ImageHeight(g.bg) / 2 + kOffsetY;
    Dlg.buttons.Clear();
    Dlg.focus_keys = FOCUS_ALL_KEYS;
    Dlg.buttons.Add(Large_Create(0, g.x + 122, g.y + 435, Back, TxtCreditsBack[0]));
}

void Update() {
    Dlg.buttons.Update_All();
}

// The draw order is background, logo, title, wrapped credits, version, then buttons.
void Draw() {
    Dlg_Plain(BLEND_ALPHA);
    float x = static_cast<float>(g.x), y = static_cast<float>(g.y);
    Gfx_DrawImage(g.bg, x, y, 0);
    Gfx_DrawImage(g.studio, x, y, 0);
    Font_Select(6);
    Gfx_DrawText(TxtCreditsTitle, x + 60, y + 60);
    Font_Select(3);
    // The wrap width is the background width minus 150.
    Text_Wrap(CreditsText, x + 100, y + 150, Gfx_ImageWidth(g.bg) - 150, 0, 0);
    Gfx_SetFont(nullptr);
    Gfx_SetColor(255, 255, 255);
    Gfx_DrawText(g.version, x + 50, y + Gfx_ImageHeight(g.bg) - Gfx_TextHeight() - 70);
    Dlg.buttons.Draw_All();
}
} // namespace

void CreditsDialog_Load() {
    Gfx_ReplaceImage(g.bg, Gfx_LoadImage(Asset_Path(kDir + "dlg_credits_bg.png")));
    Gfx_ReplaceImage(g.studio, Gfx_LoadImage(Asset_Path(kDir + "studio_logo.png")));
    // Also serves CreditsDialog_VersionLine.
    g.version = std::string("Orbivale Version ") + Options_Version();
}

void CreditsDialog_Open() {
    // Place, Update and Draw become the modal's callbacks.
    Modal_Open(Place, Update, Draw, 1);
}

const char* CreditsDialog_VersionLine() {
    // The pointer stays valid until the next CreditsDialog_Load reassigns version.
    return g.version.c_str();
}
