// The open box and the name box, drawn like the help panel.
#include "editor/editor_boxes.h"
#include <algorithm>
#include "editor/editor_files.h"
#include "editor/editor_settings_panel.h"
#include "editor/editor_ui.h"
#include "engine/fonts.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "play/pointer.h"

namespace {
constexpr int kBoxFont = 3; // 18 px
constexpr int kLines = 12;  // names shown at once
constexpr int kLineH = 26;
constexpr int kBoxX = 200, kBoxY = 90, kBoxW = 400;
constexpr int kListY = 140; // top of the first name's line

// The first name shown: the chosen one stays in the middle of the window where it can.
int First_Shown(const Editor_Ui& ui) {
    return std::max(0, std::min(ui.names_at - kLines / 2, static_cast<int>(ui.names.size()) - kLines));
}

// The list line under the pointer, -1 when it is on none.
int Line_At(const Editor_Ui& ui, int x, int y) {
    if (x < kBoxX || x >= kBoxX + kBoxW || y < kListY) return -1;
    int i = First_Shown(ui) + (y - kListY) / kLineH;
    return (y - kListY) / kLineH < kLines && i < static_cast<int>(ui.names.size()) ? i : -1;
}

bool Open_Chosen(Editor_Ui& ui) {
    if (ui.names.empty()) return false;
    auto level = std::make_unique<Editor_Level>();
    std::string message;
    const std::string& name = ui.names[ui.names_at];
    if (!Editor_Open(name, *level, message)) {
        Editor_Say(message);
        return false;
    }
    Editor_Start(*ui.session, *level);
    Editor_Art_Open(ui.art, ui.session->level, Editor_Level_Dir(name), "levels/" + name);
    ui.name = name;
    ui.track = 0, ui.point = -1;
    Editor_Say(message.empty() ? "Opened \"" + name + "\"." : message);
    return true;
}

// Up/Down or the pointer choose; Enter or a click opens the chosen level for editing, P opens
// it and plays it at once, N closes the list on a new empty level.
bool List_Frame(Editor_Ui& ui) {
    int n = static_cast<int>(ui.names.size());
    if (Key_Hit(VK_DOWN) && ui.names_at + 1 < n) ++ui.names_at;
    if (Key_Hit(VK_UP) && ui.names_at > 0) --ui.names_at;
    int line = Line_At(ui, PtrX, PtrY);
    bool clicked = LeftHit && line >= 0;
    if (clicked) ui.names_at = line;
    LeftHit = 0;
    if (Key_Hit('N')) {
        ui.box = EDITOR_BOX_NONE;
        ui.new_level = true;
        return true;
    }
    bool play = Key_Hit('P');
    if (!play && !clicked && !Key_Hit(VK_RETURN)) return false;
    ui.box = EDITOR_BOX_NONE;
    if (!Open_Chosen(ui)) return false;
    ui.play_opened = play;
    return true;
}

void Name_Frame(Editor_Ui& ui) {
    // Names are cleaned to ASCII for the folder, so only ASCII is typed.
    for (int c = Char_Get(); c != 0; c = Char_Get())
        if (c >= 32 && c < 127 && ui.typed.size() < EDITOR_NAME_MAX) ui.typed += static_cast<char>(c);
    if (Key_Hit(VK_BACK) && !ui.typed.empty()) ui.typed.pop_back();
    if (!Key_Hit(VK_RETURN)) return;
    ui.name = Editor_CleanName(ui.typed);
    ui.box = EDITOR_BOX_NONE;
    Editor_Say("The level is called \"" + ui.name + "\" (Ctrl+S saves it).");
}

void Panel(float h) {
    Gfx_SetBlend(BLEND_ALPHA);
    Gfx_SetColor(8, 12, 28);
    Gfx_SetAlpha(0.9f);
    Gfx_DrawRect(kBoxX, kBoxY, kBoxW, h);
    Gfx_SetAlpha(1);
    Font_Select(kBoxFont);
}
} // namespace

void Editor_Box_OpenList(Editor_Ui& ui) {
    ui.names = Editor_List();
    ui.names_at = 0;
    ui.box = EDITOR_BOX_OPEN;
    Keys_Flush();
}

void Editor_Box_Name(Editor_Ui& ui) {
    ui.typed = ui.name;
    ui.box = EDITOR_BOX_NAME;
    Keys_Flush();
}

bool Editor_Box_Frame(Editor_Ui& ui) {
    if (ui.box == EDITOR_BOX_NONE) return false;
    bool loaded = false;
    if (Key_Hit(VK_ESCAPE))
        ui.box = EDITOR_BOX_NONE;
    else if (ui.box == EDITOR_BOX_OPEN)
        loaded = List_Frame(ui);
    else if (ui.box == EDITOR_BOX_SETTINGS)
        loaded = Editor_Settings_Frame(ui);
    else
        Name_Frame(ui);
    // The letters typed into a box are no editing keys once it closes.
    if (ui.box == EDITOR_BOX_NONE) Keys_Flush();
    return loaded;
}

void Editor_Box_Draw(const Editor_Ui& ui) {
    if (ui.box == EDITOR_BOX_SETTINGS) return Editor_Settings_Draw(ui);
    if (ui.box == EDITOR_BOX_NAME) {
        Panel(100);
        Gfx_SetColor(255, 214, 90);
        Gfx_DrawText("Name of the level (Enter keeps it)", 220, 105);
        Gfx_SetColor(255, 255, 255);
        Gfx_DrawText(ui.typed + "_", 220, 145);
        return;
    }
    if (ui.box != EDITOR_BOX_OPEN) return;
    Panel(100.0f + kLineH * kLines);
    Gfx_SetColor(255, 214, 90);
    Gfx_DrawText(ui.names.empty() ? "My levels: none yet (Ctrl+S saves one)" : "My levels", 220, 105);
    int first = First_Shown(ui), hovered = Line_At(ui, PtrX, PtrY);
    for (int i = first; i < static_cast<int>(ui.names.size()) && i < first + kLines; ++i) {
        bool chosen = i == ui.names_at;
        int lit = chosen || i == hovered ? 255 : 210;
        Gfx_SetColor(lit, lit, chosen ? 255 : 190);
        Gfx_DrawText((chosen ? "> " : "  ") + ui.names[static_cast<size_t>(i)], 220,
                     kListY + kLineH * static_cast<float>(i - first));
    }
    Gfx_SetColor(170, 190, 220);
    Gfx_DrawText("Enter or click: edit   P: play   N: new level   Esc: close", 220,
                 kListY + 10.0f + kLineH * kLines);
    Gfx_SetColor(255, 255, 255);
}
