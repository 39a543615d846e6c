// Picture window, text box and arrow hint of the tutorial.
#include "gui/tutorial_windows.h"
#include <cmath>
#include <string>
#include "chain/piece.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/tutorial.h"
#include "play/items.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "engine/fonts.h"
#include "shell/resource.h"
#include "shell/texts.h"

namespace {
const char* const kArrowName = ".\\images\\GUI\\dlgs\\tutorial\\arrow.png";
enum { kContinue = 4, kOk = 9, kDontShow = 10 }; // button caption ids
constexpr int kBoxWrap = 295, kBoxTextH = 110;   // text area of the text box
constexpr int kLeftWrap = 210, kLeftTextX = 150; // text right of a picture
constexpr int kBoxBtnY = 170;                    // button row of the text box
constexpr int kBoxOkX = 121;                     // the lone OK button, and the disabled picture
constexpr int kBoxRowX1 = 39, kBoxRowX2 = 205;   // OK and "don't show this again" side by side
constexpr int kPicTextDx = 190, kPicWrap = 280, kPicFont = 4;
constexpr int kPicBtnX = 175, kPicBtnY = 196, kPairBtnY = 358;
constexpr int kPicDontShowX = 10;  // "don't show this again" under the picture
constexpr int kPairPicDy = 150;    // the partner's picture below the hint's
constexpr int kDontShowFont = 5;   // the caption's largest font; smaller ones of its family follow
constexpr int kBtnCaptionMargin = 20;

struct Box_State {
    int id = -1;
    GUIBtn_Callback ok = nullptr; // null: no OK button
    Modal_Fn frame = nullptr;
    int font = 0; // fitted font index
    int text_x = 0, text_y = 0, wrap = kBoxWrap;
    TImage* pic = nullptr;
    int arrow = 0;
    int arrow_x = 0, arrow_y = 0;
    float angle = 0; // degrees, from the box towards the target
    int pulse = 0;   // ms
    int tx = 0, ty = 0;
    int origin_x = 0, origin_y = 0; // arrow hint: top-left of the box
    int picture_left = 0;
    Hint_Target target;
    int lost = 0; // 1: the target has gone, no arrow is drawn
};

struct Picture_State {
    int id = -1;
    GUIBtn_Callback close = nullptr;
    int text_x = 0, text_y = 0, text_y2 = 0;
};

struct Windows_State {
    TImage* arrow = nullptr;
    int arrow_w = 0, arrow_h = 0, arrow_diag = 0;
    int box_half_diag = 0;
    Box_State box;
    Picture_State pic;
};
Windows_State g;

int W2() {
    return Dlg_W(DLG2);
}
int H2() {
    return Dlg_H(DLG2);
}

std::string Text_Of(int id) {
    return id >= 0 && id < TxtTutorialCount ? TxtTutorial[id] : std::string();
}

// Height of text wrapped to width in font (WrapMaxWidth holds its width afterwards).
int Measure(int font, const std::string& text, int width) {
    Font_Select(font);
    return Text_Wrap(text, 0, 0, width, 1, 0);
}

// "don't show this again": the hint (and its partner) are suppressed, the level runs again.
void Dont_Show(GUIBtn* btn) {
    int id = btn ? btn->custom_data1 : (g.box.id >= 0 ? g.box.id : g.pic.id);
    Paused = 0;
    Tutorial_SetFlags(id, HINT_SHOWN | HINT_SUPPRESSED);
    Hint_Close();
}

// A "don't show this again" message-box button at (dx, dy) from the origin, its caption in
// the largest font down from kDontShowFont that keeps it on one line inside the button.
GUIBtn* Dont_Show_Button(int dx, int dy, int id) {
    const std::string& text = TxtButtons[kDontShow];
    int room = Gfx_ImageWidth(Dlg_Skins[DLG1].btn_default) - kBtnCaptionMargin;
    int font = kDontShowFont;
    for (; font > 0; --font) {
        Font_Select(font);
        if (Gfx_TextWidth(text) <= room) break;
    }
    GUIBtn* b = Dlg_Button(kDontShow, dx, dy, Dont_Show, font);
    if (b) b->custom_data1 = id;
    return b;
}

// Picture window.
int Picture_Pair() {
    return g.pic.id >= 0 && g.pic.id < TUTORIAL_COUNT ? Tutorials[g.pic.id].tut_pair : -1;
}
int Picture_Skin() {
    return Picture_Pair() == -1 ? DLG4 : DLG7;
}
void Picture_Setup() {
    int skin = Picture_Skin(), pair = Picture_Pair();
    Dlg_Begin(skin);
    g.pic.text_x = Dlg.x + kPicTextDx;
    int h1 = Measure(kPicFont, Text_Of(g.pic.id), kPicWrap);
    if (pair == -1) {
        g.pic.text_y = ScreenCenterY - h1 / 2 - 10;
    } else {
        g.pic.text_y = Dlg.y - h1 / 2 + 131;
        int h2 = Measure(kPicFont, Text_Of(pair), kPicWrap);
        g.pic.text_y2 = Dlg.y - h2 / 2 + 283;
    }
    int by = pair == -1 ? kPicBtnY : kPairBtnY;
    GUIBtn* b = Dlg_SkinButton(DLG4, kContinue, kPicBtnX, by, g.pic.close, TxtButtons[kContinue], 5);
    if (b) b->custom_data1 = g.pic.id;
    Dont_Show_Button(kPicDontShowX, by, g.pic.id);
}
void Picture_Update() {
    if (Key_Hit(VK_RETURN) || Key_Hit(VK_SPACE)) {
        if (GUIBtn* b = Dlg.buttons.Find(kContinue)) return g.pic.close(b);
    }
    Dlg.buttons.Update_All();
}
void Picture_Draw() {
    int pair = Picture_Pair();
    Dlg_DrawBg(Picture_Skin());
    if (g.pic.id >= 0) Gfx_DrawImage(Tutorials[g.pic.id].img, Dlg.x, Dlg.y, 0);
    Font_Select(kPicFont);
    Text_Wrap(Text_Of(g.pic.id), g.pic.text_x, g.pic.text_y, kPicWrap, 0, 0);
    if (pair != -1) {
        Gfx_DrawImage(Tutorials[pair].img, Dlg.x, Dlg.y + kPairPicDy, 0);
        Text_Wrap(Text_Of(pair), g.pic.text_x, g.pic.text_y2, kPicWrap, 0, 0);
    }
    Dlg.buttons.Draw_All();
}

// Arrow layout: direction by the target's quarter of the screen, arrow beside the target,
// box further out along the same line and kept on the screen.
void Arrow_Layout() {
    Box_State& b = g.box;
    int tx = b.tx, ty = b.ty;
    if (tx < ScreenCenterX)
        b.angle = ty < ScreenCenterY ? -135.0f : 135.0f;
    else
        b.angle = ty < ScreenCenterY ? -45.0f : 45.0f;
    double back = (b.angle + 180.0) * M_PI / 180.0;
    int half = g.arrow_diag / 2;
    b.arrow_x = static_cast<int>(tx + std::cos(back) * half);
    b.arrow_y = static_cast<int>(ty + std::sin(back) * half);
    int d = g.arrow_diag + g.box_half_diag - 60;
    int w = W2(), h = H2();
    int x = static_cast<int>(tx + std::cos(back) * d) + 22 - w / 2;
    int y = static_cast<int>(ty + std::sin(back) * d) + 22 - h / 2;
    if (x > ScreenWidth - w)
        x = ScreenWidth - w;
    else if (x < 0)
        x = 0;
    if (y > ScreenHeight - h)
        y = ScreenHeight - h;
    else if (y < 0)
        y = 0;
    b.origin_x = x;
    b.origin_y = y;
}

// Text position inside the box for the current origin, font and wrap width.
void Box_Text_Place() {
    Box_State& b = g.box;
    int th = Measure(b.font, Text_Of(b.id), b.wrap);
    int tw = WrapMaxWidth;
    if (b.picture_left) {
        b.text_x = Dlg.x + kLeftTextX;
    } else {
        b.text_x = Dlg.x + W2() / 2 - tw / 2;
    }
    b.text_y = Dlg.y + H2() / 2 - th / 2 - 4;
}

// The target's place now: a pearl or an item still on the board moves the arrow with it.
bool Target_Now(int& x, int& y) {
    const Hint_Target& t = g.box.target;
    if (t.kind == Hint_Target::PEARL) {
        const Piece* pc = t.pc_id >= 0 ? Id_To_Pc(t.pc_id) : nullptr;
        if (!pc) return false;
        x = static_cast<int>(pc->x);
        y = static_cast<int>(pc->y);
        return true;
    }
    if (t.kind == Hint_Target::ITEM) {
        for (int i = 0; i < Items.count && i < ITEMS_MAX; ++i) {
            const Item& it = Items.list[i];
            if (it.name == t.item_name && it.x == t.item_x && it.y == t.item_y) {
                x = static_cast<int>(it.x);
                y = static_cast<int>(it.y);
                return true;
            }
        }
    }
    return false;
}

void Follow_Target() {
    Box_State& b = g.box;
    int x, y;
    if (!b.arrow || b.target.kind == Hint_Target::POINT) return;
    b.lost = Target_Now(x, y) ? 0 : 1;
    if (b.lost || (x == b.tx && y == b.ty)) return;
    b.tx = x;
    b.ty = y;
    int dx = b.text_x - Dlg.x, dy = b.text_y - Dlg.y;
    Arrow_Layout();
    int mx = b.origin_x - Dlg.x, my = b.origin_y - Dlg.y;
    for (auto& btn : Dlg.buttons.items) {
        btn->SetPos(btn->x + mx, btn->y + my);
        btn->caption_x += mx;
        btn->caption_y += my;
    }
    Dlg.x = b.origin_x;
    Dlg.y = b.origin_y;
    b.text_x = Dlg.x + dx;
    b.text_y = Dlg.y + dy;
}

// Text box and arrow hint.
void Box_Setup() {
    Box_State& b = g.box;
    Dlg_Begin(DLG2);
    if (b.arrow) {
        Dlg.x = b.origin_x;
        Dlg.y = b.origin_y;
    }
    if (b.picture_left) {
        b.wrap = kLeftWrap;
        b.font = Font_Fit(Text_Of(b.id), b.font, kLeftWrap, kBoxTextH);
    }
    Box_Text_Place();
    if (!b.ok) return;
    GUIBtn* ok = Dlg_Button(kOk, kBoxRowX1, kBoxBtnY, b.ok, 6);
    if (ok) ok->custom_data1 = b.id;
    Dont_Show_Button(kBoxRowX2, kBoxBtnY, b.id);
}
void Box_Update() {
    Follow_Target();
    if (g.box.frame) g.box.frame();
    if (!Modal_Is(Box_Update)) return; // the frame action ended the box
    if (g.box.ok && Dlg_AnyKey()) return g.box.ok(Dlg.buttons.Find(kOk));
    Dlg.buttons.Update_All();
}
void Arrow_Draw() {
    Box_State& b = g.box;
    b.pulse += static_cast<int>(FrameTime);
    float s = 0.75f + 0.25f * static_cast<float>(std::sin(b.pulse * M_PI / 180.0));
    Gfx_SetScale(s, s);
    Gfx_SetRotation(b.angle);
    Gfx_DrawImage(g.arrow, static_cast<float>(b.arrow_x), static_cast<float>(b.arrow_y), 0);
    Gfx_SetRotation(0);
    Gfx_SetScale(1, 1);
}
void Box_Draw() {
    Box_State& b = g.box;
    Dlg_DrawBg(DLG2);
    if (b.pic) Gfx_DrawImage(b.pic, Dlg.x, Dlg.y, 0);
    Font_Select(b.font);
    Text_Wrap(Text_Of(b.id), b.text_x, b.text_y, b.wrap, 0, 0);
    Dlg.buttons.Draw_All();
    if (Dlg.buttons.items.empty())
        Gfx_DrawImage(Dlg_Skins[DLG4].btn_disabled, Dlg.x + kBoxOkX, Dlg.y + kBoxBtnY, 0);
    if (b.arrow && !b.lost) Arrow_Draw();
}

void Box_Open(int id, GUIBtn_Callback ok, int font, Modal_Fn frame, TImage* pic, int swallow) {
    Box_State& b = g.box;
    b.id = id;
    b.ok = ok;
    b.frame = frame;
    b.pic = pic;
    b.wrap = kBoxWrap;
    b.font = Font_Fit(Text_Of(id), font, kBoxWrap, kBoxTextH);
    b.pulse = 0;
    g.pic.id = -1;
    Modal_Open(Box_Setup, Box_Update, Box_Draw, swallow);
}
} // namespace

void Hint_Picture(int id, GUIBtn_Callback close) {
    g.pic.id = id;
    g.pic.close = close;
    g.box.id = -1;
    Modal_Open(Picture_Setup, Picture_Update, Picture_Draw, 1);
}

void Hint_Box(int id, GUIBtn_Callback ok, int font, Modal_Fn frame, TImage* pic) {
    g.box.arrow = 0;
    g.box.picture_left = 0;
    g.box.target = Hint_Target();
    Box_Open(id, ok ? ok : Hint_DefaultOk, font, frame, pic, 1);
}

void Hint_Arrow(int id, GUIBtn_Callback ok, int font, int tx, int ty, int swallow, Modal_Fn frame,
                int ok_wanted, TImage* pic, const Hint_Target& target, int picture_left) {
    Box_State& b = g.box;
    b.arrow = 1;
    b.tx = tx;
    b.ty = ty;
    b.target = target;
    b.lost = 0;
    b.picture_left = picture_left;
    Arrow_Layout();
    GUIBtn_Callback action = ok_wanted == -1 ? nullptr : (ok ? ok : Hint_DefaultOk);
    Box_Open(id, action, font, frame, pic, swallow);
}

void Hint_DefaultOk(GUIBtn* btn) {
    int id = btn ? btn->custom_data1 : g.box.id;
    Paused = 0;
    Tutorial_SetFlags(id, HINT_SHOWN);
    Hint_Close();
}

void Hint_Close() {
    g.box.id = -1;
    g.pic.id = -1;
    Modal_Close();
}

void Hint_Windows_Load() {
    if (!g.arrow) {
        g.arrow = Gfx_LoadImage(Asset_Path(kArrowName));
        Gfx_MidHandle(g.arrow);
    }
    g.arrow_w = Gfx_ImageWidth(g.arrow);
    g.arrow_h = Gfx_ImageHeight(g.arrow);
    g.arrow_diag =
        static_cast<int>(std::sqrt(static_cast<double>(g.arrow_w * g.arrow_w + g.arrow_h * g.arrow_h)));
}

void Hint_Windows_LevelReset() {
    int hw = W2() / 2, hh = H2() / 2;
    g.box_half_diag = static_cast<int>(std::sqrt(static_cast<double>(hw * hw + hh * hh)));
}

int Hint_Windows_Open() {
    if (g.box.id >= 0 && Modal_Is(Box_Update)) return g.box.id;
    if (g.pic.id >= 0 && Modal_Is(Picture_Update)) return g.pic.id;
    return -1;
}

int Hint_Windows_TakesKey() {
    if (g.pic.id >= 0 && Modal_Is(Picture_Update)) return 1;
    return g.box.id >= 0 && Modal_Is(Box_Update) && g.box.ok ? 1 : 0;
}

void Hint_Windows_Retarget(const Hint_Target& target) {
    g.box.target = target;
    Follow_Target();
}

int Hint_Windows_TargetLost() {
    return g.box.arrow && g.box.lost;
}

bool Hint_Windows_Arrow(int& x, int& y) {
    if (g.box.id < 0 || !g.box.arrow || g.box.lost || !Modal_Is(Box_Update)) return false;
    x = g.box.tx;
    y = g.box.ty;
    return true;
}
