// The player window and its in-place name editing.
#include "gui/player_dialog.h"
#include <string>
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "gui/dialog.h"
#include "gui/gui_factories.h"
#include "gui/gui_focus.h"
#include "gui/gui_list.h"
#include "gui/later_hooks.h"
#include "gui/main_menu.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "gui/name_edit.h"
#include "play/ingame_steps.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "engine/fonts.h"
#include "shell/players.h"
#include "shell/resource.h"
#include "engine/screen.h"
#include "shell/texts.h"

namespace {
// The window sits 45 px below the screen centre, computed once in PlayerDialog_Load.
constexpr int kOffsetY = 45;
// The entry captions and the cursor measurement both use this font; they must match, or the cursor
// drifts from the text.
constexpr int kEntryFont = 2;
constexpr int kSfxNameInUse = 13; // ".\sounds\wop1.ogg"
// Sections 0 (level states) to 11 (hints switch) hold a slot's progress.
constexpr int kProgressFirst = 0, kProgressCount = 12;

// Shared between the callbacks: editing is -1 when no slot is being renamed.
struct Player_Window {
    TImage* bg = nullptr;
    int x = 0, y = 0;
    int editing = -1; // slot being renamed
    int selected = -1;
    int name_valid = 1;
    Name_Edit edit;
    // Set by any action that opens or closes a window; Update then skips Update_All for the rest
    // of the frame.
    bool replaced = false; // an action closed or replaced the window during this update
    int kept_slot = -1;    // what the name-in-use box hands back
    std::string kept_caption;
    int kept_selected = -1; // what the user-deleted box hands back
    int restore = -1;       // a hand-back the next set-up must apply again (-1 none)
};
Player_Window g;

// An out-of-range CurrentPlayer is treated as slot 0.
int Player() {
    return CurrentPlayer >= 0 && CurrentPlayer < kPlayerSlots ? CurrentPlayer : 0;
}
// Slot 4 maps to widget id PLR_ENTRY_FIRST + 4 = 7; out of range, including -1 when not editing,
// gives null.
GUIBtn* Entry(int slot) {
    return slot >= 0 && slot < kPlayerSlots ? Dlg.buttons.Find(PLR_ENTRY_FIRST + slot) : nullptr;
}

void Select_Only(int slot) {
    // The selected bit is cleared on every widget in the list, not only on the entries.
    for (auto& b : Dlg.buttons.items)
        b->states &= ~BTN_SELECTED;
    if (GUIBtn* e = Entry(slot)) e->states |= BTN_SELECTED;
    g.selected = slot;
}

void Start_Edit(int slot) {
    GUIBtn* e = Entry(slot);
    if (!e) return;
    // The cursor starts at the end of the current caption, and the caption itself is the text
    // being edited.
    NameEdit_Start(g.edit, e->caption);
    g.editing = slot;
    g.name_valid = 1;
}

// The name is rejected when any other widget, button or entry, has the same caption; this runs on
// every editing frame through on_each_frame.
void Validate() {
    GUIBtn* e = Entry(g.editing);
    g.name_valid = 1;
    for (auto& b : Dlg.buttons.items)
        if (e && b.get() != e && b->caption == e->caption) g.name_valid = 0;
}

// On a duplicate, the rejected caption and slot are kept for the name-in-use box and editing stays
// on; otherwise the name is stored under Player(), which Entry_Up set to the edited slot, e.g. key
// PLAYER3. Returns true when nothing is being edited.
bool Commit() {
    GUIBtn* e = Entry(g.editing);
    if (!e) return true;
    Validate();
    if (!g.name_valid) {
        Sfx_Play(kSfxNameInUse, Player_FxVolume(), 1, ScreenCenterX, ScreenCenterY);
        g.kept_slot = g.editing;
        g.kept_caption = e->caption;
        g.replaced = true;
        Dlg_OpenNameInUse();
        return false;
    }
    PlayerNames[Player()] = e->caption;
    Config_SetValue("PLAYER" + std::to_string(Player()), e->caption);
    g.editing = -1;
    return true;
}
// Adapts Commit to the void Enter callback; the result is dropped.
void Commit_Key() {
    Commit();
}

void Cancel() {
    // The caption goes back to the stored name, with an empty name shown as the placeholder.
    if (GUIBtn* e = Entry(g.editing)) e->caption = Name_Shown(PlayerNames[g.editing]);
    g.editing = -1;
}

void Entry_Up(GUIBtn* b) {
    // Ignored while a name is being edited, so a click on another entry does not switch slots
    // mid-edit.
    if (g.editing >= 0 || !b) return;
    int slot = b->id - PLR_ENTRY_FIRST;
    if (slot < 0 || slot >= kPlayerSlots) return;
    Select_Only(slot);
    CurrentPlayer = slot;
    Config_SetValue("PLAYER_CRT", std::to_string(slot));
    Start_Edit(slot);
}

void Play_Up(GUIBtn*) {
    // A pending edit must commit first; on a duplicate the window stays, with the name-in-use box
    // already opened.
    if (g.editing >= 0 && !Commit()) return;
    g.replaced = true;
    Modal_Close();
    MainMenu_Play(0);
}

void Menu_Up(GUIBtn*) {
    g.replaced = true;
    Modal_Close();
    Screen_Set(0);
}

void Delete_Up(GUIBtn*) {
    int p = Player();
    g.editing = -1;
    // Progress is wiped and the selection kept before the box opens; then the name resets, e.g. p
    // 0 gives "New Player1".
    Player_ClearProgress(p);
    g.kept_selected = g.selected;
    g.replaced = true;
    Dlg_OpenUserDeleted();
    PlayerNames[p] = "New Player" + std::to_string(p + 1);
    Config_SetValue("PLAYER" + std::to_string(p), PlayerNames[p]);
    if (GUIBtn* e = Entry(p)) e->caption = PlayerNames[p];
}

// The widgets go into the dialogs' shared list, so the keyboard focus ring walks them too; the
// name field keeps Left, Right and Tab for its cursor.
void Build() {
    Dlg.buttons.Clear();
    Dlg.focus_keys = FOCUS_UP_DOWN;
    Dlg.buttons.Add(Large_Create(PLR_BTN_PLAY, g.x + 273, g.y + 396, Play_Up, TxtPlayers[0]));
    Dlg.buttons.Add(Large_Create(PLR_BTN_MENU, g.x + 70, g.y + 396, Menu_Up, TxtPlayers[1]));
    Dlg.buttons.Add(Large_Create(PLR_BTN_DELETE, g.x + 172, g.y + 450, Delete_Up, TxtPlayers[2]));
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        // Ten slots in two columns of five: slot 7 is at x 274 and y 78 + 59 × 2 = 196.
        int dx = slot < 5 ? 43 : 274, dy = 78 + 59 * (slot % 5);
        auto e = MM_Players_Create(PLR_ENTRY_FIRST + slot, g.x + dx, g.y + dy);
        TImage* hov = e->img_hovered.img;
        // The caption is centred on the hovered image, falling back to 203 by 49 when the image is
        // missing.
        int w = hov ? Gfx_ImageWidth(hov) : 203, h = hov ? Gfx_ImageHeight(hov) : 49;
        e->SetInfo_Caption("", kEntryFont, 215, 245, 255, BTN_STYLE_CAPTION, w / 2, h / 2);
        Dlg.buttons.Add(std::move(e));
    }
}

void Apply_Restore(int name_in_use);

void Setup() {
    Build();
    for (int slot = 0; slot < kPlayerSlots; ++slot)
        if (GUIBtn* e = Entry(slot)) e->caption = Name_Shown(PlayerNames[slot]);
    Select_Only(Player());
    g.editing = -1;
    // A hand-back noted by PlayerDialog_Restore is applied again here, after Build has replaced
    // the widgets.
    if (g.restore >= 0) Apply_Restore(g.restore);
    g.restore = -1;
}

void Update() {
    // Clearing restore at each update means that only a set-up which runs before the next update
    // reapplies a hand-back.
    g.restore = -1;
    g.replaced = false;
    if (g.editing < 0) {
        // While a name is being edited, Escape reaches the name editor and cancels the edit
        // instead of leaving the window.
        if (Key_Hit(VK_ESCAPE)) return Menu_Up(nullptr);
    } else if (GUIBtn* e = Entry(g.editing)) {
        Name_Edit_Calls calls;
        calls.on_enter = Commit_Key;
        calls.on_escape = Cancel;
        calls.on_each_frame = Validate;
        NameEdit_Frame(g.edit, e->caption, calls);
    }
    // After an action replaced the window, the shared list may hold another dialog's widgets, so
    // they are not updated with this frame's input.
    if (!g.replaced) Dlg.buttons.Update_All();
}

void Draw() {
    Dlg_Plain(BLEND_ALPHA);
    Gfx_DrawImage(g.bg, static_cast<float>(g.x), static_cast<float>(g.y), 0);
    Dlg.buttons.Draw_All();
    GUIBtn* e = Entry(g.editing);
    if (!e) return;
    Font_Select(kEntryFont);
    // Captions are centred, so the text starts half its width left of caption_x.
    int x = e->caption_x - Gfx_TextWidth(e->caption) / 2;
    int y = e->caption_y - Gfx_TextHeight() / 2;
    NameEdit_DrawCursor(g.edit, e->caption, kEntryFont, x, y);
}

void Apply_Restore(int name_in_use) {
    // The rejected name is put back and editing restarts, so the user can correct it.
    if (name_in_use) {
        GUIBtn* e = Entry(g.kept_slot);
        if (!e) return;
        e->caption = g.kept_caption;
        Select_Only(g.kept_slot);
        Start_Edit(g.kept_slot);
    } else if (g.kept_selected >= 0) {
        Select_Only(g.kept_selected);
    }
}
} // namespace

// The boxes reopen the window from inside their own update, so its set-up may still be to come:
// the hand-back is applied now and once more by that set-up.
void PlayerDialog_Restore(int name_in_use) {
    Apply_Restore(name_in_use);
    // Remembered so that the set-up that follows applies the hand-back a second time.
    g.restore = name_in_use;
}

void PlayerDialog_Load() {
    Gfx_ReplaceImage(g.bg, Gfx_LoadImage(Asset_Path(".\\images\\mainmenu\\dlg_players\\dlg_players_bg.png")));
    g.x = ScreenCenterX - Gfx_ImageWidth(g.bg) / 2;
    g.y = ScreenCenterY - Gfx_ImageHeight(g.bg) / 2 + kOffsetY;
    // Clicks on the entries reach Entry_Up through this shared hook.
    GUI_Shared.player_up = Entry_Up;
}

void PlayerDialog_Open() {
    Modal_Open(Setup, Update, Draw, 1);
}

GUIBtn* PlayerDialog_Button(int id) {
    return Dlg.buttons.Find(id);
}

int PlayerDialog_Editing() {
    return g.editing;
}

void Player_ClearProgress(int p) {
    Players_ResetSlot(p);
    // All twelve progress sections are written, and then the saved match files are deleted.
    Players_SaveSections(kProgressFirst, kProgressCount);
    Step_Run(InGame_Steps.match_files_delete);
}
