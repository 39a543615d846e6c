// Dialog skins, the shared button list and the text placement helpers.
#include "gui/dialog.h"
#include "gui/gui_focus.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/gui_factories.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/resource.h"

// Filled by Dialogs_Load. A skin with no buttons keeps its button images unset.
Dlg_Skin Dlg_Skins[DLG_SKIN_COUNT];
// One state shared by every dialog: its origin, its button list and its focus keys.
Dlg_State Dlg;

namespace {
const char* const kDlgDir = ".\\images\\GUI\\dlgs\\dlg";

// Which button images each skin has: 0 none, 1 default/hovered/pressed, 2 plus disabled.
const int kSkinButtons[DLG_SKIN_COUNT] = {1, 1, 1, 2, 0, 1, 0};

// Shared with the message-box buttons, which show the same images.
TImage* Load(const std::string& name) {
    return GUI_SharedImage(name);
}

// Keys that type nothing: shift, control, alt, pause, caps lock, the windows keys, the lock keys.
bool Types_Nothing(int code) {
    return (code >= 16 && code <= 20) || code == 91 || code == 92 || code == 144 || code == 145 ||
           (code >= 160 && code <= 165);
}
} // namespace

void Dialogs_Load() {
    for (int i = 0; i < DLG_SKIN_COUNT; ++i) {
        Dlg_Skin& s = Dlg_Skins[i];
        // Skins are numbered from 1 in file names, so skin 0 loads from stem dlg1.
        std::string stem = kDlgDir + std::to_string(i + 1);
        s.bg = Load(stem + "_bg.png");
        if (kSkinButtons[i] == 0) continue;
        s.btn_default = Load(stem + "_btn_default.png");
        s.btn_hovered = Load(stem + "_btn_hovered.png");
        s.btn_pressed = Load(stem + "_btn_pressed.png");
        if (kSkinButtons[i] == 2) s.btn_disabled = Load(stem + "_btn_disabled.png");
    }
}

// An out-of-range skin gives 0, so Dlg_Centre puts a zero-size box at the screen centre.
int Dlg_W(int skin) {
    return skin >= 0 && skin < DLG_SKIN_COUNT ? Gfx_ImageWidth(Dlg_Skins[skin].bg) : 0;
}

int Dlg_H(int skin) {
    return skin >= 0 && skin < DLG_SKIN_COUNT ? Gfx_ImageHeight(Dlg_Skins[skin].bg) : 0;
}

// Integer halving: a width of 301 centres from 150 left of the middle.
void Dlg_Centre(int w, int h) {
    Dlg.x = ScreenCenterX - w / 2;
    Dlg.y = ScreenCenterY - h / 2;
}

// Must run before Dlg_Button or Dlg_SkinButton, which place buttons relative to the Dlg.x and
// Dlg.y set here.
void Dlg_Begin(int skin) {
    Dlg.buttons.Clear();
    Dlg.focus_keys = FOCUS_ALL_KEYS;
    Dlg_Centre(Dlg_W(skin), Dlg_H(skin));
}

GUIBtn* Dlg_Add(std::unique_ptr<GUIBtn> btn) {
    return Dlg.buttons.Add(std::move(btn));
}

GUIBtn* Dlg_Button(int id, int dx, int dy, GUIBtn_Callback up, int font) {
    return Dlg_Add(MsgBox_Create(id, Dlg.x + dx, Dlg.y + dy, up, font));
}

// The skin is not range-checked and must be one whose buttons were loaded. The hit box is the
// default image's size, and the caption is centred on the hovered image.
GUIBtn* Dlg_SkinButton(int skin, int id, int dx, int dy, GUIBtn_Callback up, const std::string& caption,
                       int font) {
    const Dlg_Skin& s = Dlg_Skins[skin];
    auto b = GUIBtn::Create(id, Dlg.x + dx, Dlg.y + dy);
    b->SetInfo_Img2(s.btn_default, BTN_HAS_DEFAULT, 1, 0);
    b->SetInfo_Img2(s.btn_hovered, BTN_HAS_HOVERED, 1, 0);
    b->SetInfo_Img2(s.btn_pressed, BTN_HAS_PRESSED, 1, 0);
    b->SetInfo_Callback(nullptr, up, nullptr);
    b->SetInfo_Hit(0, 0, Gfx_ImageWidth(s.btn_default), Gfx_ImageHeight(s.btn_default));
    b->SetInfo_Caption(caption, font, 255, 255, 255, BTN_STYLE_CAPTION, Gfx_ImageWidth(s.btn_hovered) / 2,
                       Gfx_ImageHeight(s.btn_hovered) / 2);
    return Dlg_Add(std::move(b));
}

// Neutral draw state: no rotation, unit scale, full alpha and white, with the blend given by the
// caller.
void Dlg_Plain(int blend) {
    Gfx_SetRotation(0);
    Gfx_SetScale(1, 1);
    Gfx_SetAlpha(1);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetBlend(blend);
}

void Dlg_DrawBg(int skin) {
    Dlg_Plain(BLEND_ALPHA);
    if (skin >= 0 && skin < DLG_SKIN_COUNT) Gfx_DrawImage(Dlg_Skins[skin].bg, Dlg.x, Dlg.y, 0);
}

// Identical to Dlg_WrapLeft except for the final Text_Wrap flag.
void Dlg_WrapCentred(int font, const std::string& text, int dx, int dy, int width) {
    Font_Select(font);
    Text_Wrap(text, Dlg.x + dx, Dlg.y + dy, width, 0, 1);
}

void Dlg_WrapLeft(int font, const std::string& text, int dx, int dy, int width) {
    Font_Select(font);
    Text_Wrap(text, Dlg.x + dx, Dlg.y + dy, width, 0, 0);
}

void Dlg_Centred(int font, const std::string& text, int dx, int dy) {
    Font_Select(font);
    Text_DrawCentred(text, Dlg.x + dx, Dlg.y + dy);
}

int Dlg_AnyKey() {
    int any = 0;
    // The whole character queue is drained, so queued characters do not reach the next reader.
    while (Char_Get() != 0)
        any = 1;
    // Any hit key in 1..255 counts unless it is one of the keys that type nothing.
    for (int code = 1; code < 256; ++code)
        if (Key_Hit(code) && !Types_Nothing(code)) any = 1;
    return any;
}
