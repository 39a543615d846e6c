// Widget state, interaction and drawing.
#include "gui/gui_btn.h"
#include <map>
#include "engine/gfx.h"
#include "gui/gui_sound.h"
#include "gui/gui_text.h"
#include "engine/fonts.h"
#include "play/pointer.h"
#include "shell/app_state.h"
#include "shell/resource.h"

namespace {
// File suffixes of the image sets, by bit position 0..6.
const char* const kSuffixes[7] = {"_default.png", "_hovered.png",  "_pressed.png", "_bg.png",
                                  "_checked.png", "_selected.png", "_disabled.png"};
// Alpha for a disabled widget that has no disabled image of its own, so it still looks dimmed; a
// widget with such an image is drawn opaque.
constexpr float kDisabledAlpha = 0.7f;

// Frees the image only when the set owns it, then resets every field to its default, so a second
// release finds nothing to free.
void Release(GUIBtn_Img& set) {
    if (set.owned && set.img) Gfx_FreeImage(set.img);
    set = GUIBtn_Img();
}
} // namespace

// Images stay in the map for the whole run and are never freed here; sets filled from it are
// marked not owned, so Release leaves them alone.
TImage* GUI_SharedImage(const std::string& name, int frames, int cell_w, int cell_h) {
    // Loaded once for the run and shared by every widget that shows it: a dialog built in the
    // middle of a level decodes and uploads nothing new.
    static std::map<std::string, TImage*> loaded;
    // Normalising lets single-picture requests share one key: ("x.png", 1, 176, 49) and ("x.png",
    // 0, 55, 55) both become "x.png#1x0x0".
    if (frames <= 1) frames = 1, cell_w = cell_h = 0; // one picture: the cell size plays no part
    std::string key =
        name + "#" + std::to_string(frames) + "x" + std::to_string(cell_w) + "x" + std::to_string(cell_h);
    auto it = loaded.find(key);
    if (it != loaded.end()) return it->second;
    std::string path = Asset_Path(name);
    TImage* img = frames == 1 ? Gfx_LoadImage(path) : Gfx_LoadAnimImage(path, cell_w, cell_h, 0, frames);
    if (img) loaded[key] = img; // a failed load is tried again (and logged) next time
    return img;
}

GUIBtn::~GUIBtn() {
    Drop_Images();
}

void GUIBtn::Drop_Images() {
    for (GUIBtn_Img* s :
         {&img_default, &img_hovered, &img_pressed, &img_bg, &img_check, &img_selected, &img_disabled})
        Release(*s);
}

// Can run on a live widget because its images are released first. Position, id, hit rectangle,
// caption colour and centre, and slider range keep their values.
void GUIBtn::Setup() {
    Drop_Images();
    caption.clear();
    caption_font = -1;
    img_selected_x = img_selected_y = 0;
    img_selected_rotate = 0;
    img_selected_centered = 0;
    img_selected_scale = 1.0f;
    On_MouseLeftDown = On_MouseLeftUp = On_MouseMove = nullptr;
    states = flags = types = states2 = 0;
    rotate = 0;
}

std::unique_ptr<GUIBtn> GUIBtn::Create(int id, int x, int y) {
    auto b = std::make_unique<GUIBtn>();
    b->id = id;
    b->x = x;
    b->y = y;
    b->Setup();
    return b;
}

// The hit rectangle moves by the same delta and keeps its size: going from (100, 50) to (120, 40)
// shifts all four edges by (+20, -10).
void GUIBtn::SetPos(int nx, int ny) {
    int dx = nx - x, dy = ny - y;
    x = nx;
    y = ny;
    hit_x_left += dx;
    hit_x_right += dx;
    hit_y_top += dy;
    hit_y_bottom += dy;
}

int GUIBtn::IsHovered() const {
    if (states & BTN_DISABLED) return 0;
    // Left, right and bottom edges are inclusive and the top edge is exclusive, so SetInfo_Hit's w
    // by h covers w + 1 columns and h rows.
    return hit_x_left <= PtrX && PtrX <= hit_x_right && hit_y_top < PtrY && PtrY <= hit_y_bottom;
}

void GUIBtn::Slider_Setup(int min, int max) {
    types |= BTN_TYPE_SLIDER;
    slider_x_min = min;
    slider_x_max = max;
}

void GUIBtn::Slider_Update() {
    if (states & BTN_PRESSED)
        states2 |= BTN_DRAGGING;
    else
        states2 &= ~BTN_DRAGGING;
    if (!(states2 & BTN_DRAGGING) || PtrDX == 0) return;
    int nx = x + PtrDX;
    // Clamp example: with range [100, 300], x = 290 and PtrDX = 20 the knob would reach 310 and is
    // held at 300. SetPos carries the hit rectangle along.
    if (nx < slider_x_min) nx = slider_x_min;
    if (nx > slider_x_max) nx = slider_x_max;
    SetPos(nx, y);
}

// A click from the keyboard, inside the list's walk like a mouse click: the down callback,
// then the up callback unless the down one disabled, hid or released the button.
void GUIBtn::Key_Click() {
    // The sound plays at the caption centre, since a keyboard click has no pointer position.
    states |= BTN_PRESSED;
    if (!(flags & BTN_SILENT)) GUI_Sound_Play(GUI_SFX_CLICK, 1.0f, caption_x, caption_y);
    if (On_MouseLeftDown) On_MouseLeftDown(this);
    if ((states & (BTN_DISABLED | BTN_HIDDEN)) || !(states & BTN_PRESSED)) return;
    states = (states | BTN_CLICKED) & ~BTN_PRESSED;
    if (On_MouseLeftUp) On_MouseLeftUp(this);
}

void GUIBtn::Update() {
    // The key-click mark is cleared before the disabled/hidden test, so a press on a widget that
    // became unavailable is dropped rather than kept for a later frame.
    bool key_click = states2 & BTN_KEY_CLICK;
    states2 &= ~BTN_KEY_CLICK;
    if (states & (BTN_DISABLED | BTN_HIDDEN)) return;
    if (key_click) {
        Key_Click();
        return;
    }
    if (types & BTN_TYPE_SLIDER) Slider_Update();
    bool silent = flags & BTN_SILENT;
    if (IsHovered()) {
        // The hover sound plays only on entering: not when already hovered, and not while a press
        // from an earlier frame is still held.
        if (!(states & (BTN_HOVERED | BTN_PRESSED)) && !silent)
            GUI_Sound_Play(GUI_SFX_HOVER, 1.0f, PtrX, PtrY);
        states |= BTN_HOVERED;
        if (MoveAccum != 0 && On_MouseMove) On_MouseMove(this);
    } else {
        // Leaving the hit rectangle cancels a press in progress, so releasing outside never
        // clicks.
        states &= ~(BTN_HOVERED | BTN_PRESSED | BTN_CLICKED);
    }
    if (states & BTN_HOVERED) {
        if (LeftHit) {
            states |= BTN_PRESSED;
            if (!silent) GUI_Sound_Play(GUI_SFX_CLICK, 1.0f, PtrX, PtrY);
            // LeftHit and LeftReleased are cleared once taken, so widgets updated later in the
            // same walk do not also react to them.
            LeftHit = 0;
            if (On_MouseLeftDown) On_MouseLeftDown(this);
        }
        // A release counts only after a press that began on this widget; releasing over it after
        // pressing elsewhere does nothing.
        if (LeftReleased && (states & BTN_PRESSED)) {
            states = (states | BTN_CLICKED) & ~BTN_PRESSED;
            LeftReleased = 0;
            if (On_MouseLeftUp) On_MouseLeftUp(this);
        }
    }
    Animate_Bg();
}

void GUIBtn::Animate_Bg() {
    // Plays only for a multi-frame background while BTN_BG_RUNNING is set. After the last frame it
    // returns to frame 0 and clears the bit, so each run plays once.
    if (!(flags & BTN_HAS_BG) || img_bg.count <= 1 || !(states & BTN_BG_RUNNING)) return;
    // anim_timer starts at 0, so the first frame advances at once. With period 100 and FrameTime
    // 16 the timer then goes 100, 84, ... -12, so each later frame lasts seven updates.
    img_bg.anim_timer -= int(FrameTime);
    if (img_bg.anim_timer >= 0) return;
    img_bg.anim_timer = img_bg.anim_period;
    if (++img_bg.crt >= img_bg.count) {
        img_bg.crt = 0;
        states &= ~BTN_BG_RUNNING;
    }
}

// The bit values follow kSuffixes order: 0x01 is "_default.png", 0x08 "_bg.png" and 0x40
// "_disabled.png".
GUIBtn_Img* GUIBtn::Img_Set(int bit) {
    switch (bit) {
    case BTN_HAS_DEFAULT:
        return &img_default;
    case BTN_HAS_HOVERED:
        return &img_hovered;
    case BTN_HAS_PRESSED:
        return &img_pressed;
    case BTN_HAS_BG:
        return &img_bg;
    case BTN_HAS_CHECK:
        return &img_check;
    case BTN_HAS_SELECTED:
        return &img_selected;
    case BTN_HAS_DISABLED:
        return &img_disabled;
    default:
        return nullptr;
    }
}

void GUIBtn::SetInfo_Callback(GUIBtn_Callback down, GUIBtn_Callback up, GUIBtn_Callback move) {
    On_MouseLeftDown = down;
    On_MouseLeftUp = up;
    On_MouseMove = move;
}

TImage* GUIBtn::SetInfo_Img(const std::string& stem, int which, int frames, int period, int cell_w,
                            int cell_h) {
    // Every bit of which goes into flags, but the loop stops at the lowest set bit, so only that
    // set is loaded and returned.
    flags |= which;
    for (int i = 0; i < 7; ++i) {
        int bit = 1 << i;
        if (!(which & bit)) continue;
        TImage* img = GUI_SharedImage(stem + kSuffixes[i], frames, cell_w, cell_h);
        GUIBtn_Img* set = Img_Set(bit);
        // The set's previous image is released first. The new one is marked not owned because it
        // comes from the shared cache.
        Release(*set);
        set->img = img;
        set->owned = false;
        // The disabled set keeps count and period at 0, and Draw always shows its frame 0.
        if (bit != BTN_HAS_DISABLED) {
            set->count = frames;
            set->anim_period = period;
        }
        return img;
    }
    return nullptr;
}

void GUIBtn::SetInfo_Img2(TImage* image, int which, int frames, int period) {
    flags |= which;
    for (int i = 0; i < 7; ++i) {
        int bit = 1 << i;
        if (!(which & bit)) continue;
        GUIBtn_Img* set = Img_Set(bit);
        Release(*set);
        set->img = image;
        set->owned = false;
        if (bit != BTN_HAS_DISABLED) {
            set->count = frames;
            set->anim_period = period;
        }
        return;
    }
}

void GUIBtn::SetInfo_Caption(const std::string& text, int font, int r, int g, int b, int style, int dx,
                             int dy) {
    caption = text;
    caption_font = font;
    caption_r = r;
    caption_g = g;
    caption_b = b;
    // Only the 0x80 bit of style reaches flags; any other style bits are dropped.
    flags |= style & BTN_STYLE_CAPTION;
    // The centre is fixed in screen units now, so a later SetPos leaves the caption where it is.
    caption_x = x + dx;
    caption_y = y + dy;
}

// Offsets are given relative to the current position but stored as absolute values: x = 100, dx =
// 0 and w = 176 give edges 100 and 276.
void GUIBtn::SetInfo_Hit(int dx, int dy, int w, int h) {
    hit_x_left = x + dx;
    hit_y_top = y + dy;
    hit_x_right = x + dx + w;
    hit_y_bottom = y + dy + h;
}

// Priority is pressed, disabled, hovered, checked, then default. A state whose set is absent falls
// through to the next one, and with no default image nothing is drawn.
GUIBtn_Img* GUIBtn::Main_Image() {
    if ((states & BTN_PRESSED) && (flags & BTN_HAS_PRESSED)) return &img_pressed;
    if ((states & BTN_DISABLED) && (flags & BTN_HAS_DISABLED)) return &img_disabled;
    if ((states & BTN_HOVERED) && (flags & BTN_HAS_HOVERED)) return &img_hovered;
    if ((states & BTN_CHECKED) && (flags & BTN_HAS_CHECK)) return &img_check;
    if (flags & BTN_HAS_DEFAULT) return &img_default;
    return nullptr;
}

void GUIBtn::Draw_Marker() {
    Gfx_SetScale(img_selected_scale, img_selected_scale);
    Gfx_SetRotation(float(img_selected_rotate));
    // The marker sits up and to the left of the widget by img_selected_x/y. When centred, it moves
    // back by half its own size.
    int mx = x - img_selected_x, my = y - img_selected_y;
    if (img_selected_centered == 1) {
        mx += Gfx_ImageWidth(img_selected.img) / 2;
        my += Gfx_ImageHeight(img_selected.img) / 2;
    }
    Gfx_DrawImage(img_selected.img, float(mx), float(my), img_selected.crt);
}

void GUIBtn::Draw() {
    if (states & BTN_HIDDEN) return;
    bool marker = (states & BTN_SELECTED) && (flags & BTN_HAS_SELECTED);
    bool on_top = flags & BTN_SELECTED_ON_TOP;
    if (flags & BTN_HAS_BG) Gfx_DrawImage(img_bg.img, float(x), float(y), img_bg.crt);
    if (marker && !on_top) Draw_Marker();
    // Draw_Marker leaves its scale and rotation set, so they are reset before the main image is
    // drawn.
    Gfx_SetScale(1, 1);
    Gfx_SetRotation(float(rotate));
    GUIBtn_Img* main = Main_Image();
    Gfx_SetColor(255, 255, 255);
    Gfx_SetAlpha((states & BTN_DISABLED) && !(flags & BTN_HAS_DISABLED) ? kDisabledAlpha : 1.0f);
    Gfx_SetBlend(BLEND_ALPHA);
    if (main) Gfx_DrawImage(main->img, float(x), float(y), main == &img_disabled ? 0 : main->crt);
    if (!caption.empty()) {
        int r, g, b;
        // The current colour is saved and restored around the caption colour, so drawing after the
        // caption is white again.
        Gfx_GetColor(r, g, b);
        Gfx_SetColor(caption_r, caption_g, caption_b);
        Gfx_SetFont(GUI_Font(caption_font));
        Text_DrawCentred(caption, float(caption_x), float(caption_y));
        Gfx_SetColor(r, g, b);
    }
    Gfx_SetAlpha(1.0f);
    Gfx_SetBlend(BLEND_ALPHA);
    if (marker && on_top) {
        // Unlike Draw_Marker, the on-top marker uses scale 1 and no centring, with the widget's
        // rotation still in force.
        Gfx_SetScale(1, 1);
        Gfx_DrawImage(img_selected.img, float(x - img_selected_x), float(y - img_selected_y),
                      img_selected.crt);
    }
    // Rotation is left at 0 for whatever draws next.
    Gfx_SetRotation(0);
}
