// The editor screen: its state, what it starts on, and one frame of input, figures and picture.
#include "editor/editor_screen.h"
#include <cctype>
#include <sys/stat.h>
#include "editor/editor_boxes.h"
#include "editor/editor_check.h"
#include "editor/editor_curve.h"
#include "editor/editor_files.h"
#include "editor/editor_input.h"
#include "editor/editor_preview.h"
#include "editor/editor_texts.h"
#include "editor/editor_ui.h"
#include "editor/editor_view.h"
#include "editor/shipped_ratings.h"
#include "content/level_catalogue.h"
#include "engine/input.h"
#include "play/trial_level.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/paths.h"

namespace {
bool All_Digits(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

bool Is_Folder(const std::string& dir) {
    struct stat st;
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Base_Name(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    size_t slash = dir.rfind('/');
    return slash == std::string::npos ? dir : dir.substr(slash + 1);
}

// Loads the level to edit; `folder` is the level folder it came from (empty for a new or
// shipped level).
bool Load_Source(const std::string& source, Editor_Level& level, std::string& name, std::string& folder,
                 std::string& message) {
    folder.clear();
    if (source.empty()) {
        Editor_New_Level(level, 0, 1);
        name = "my level";
        return true;
    }
    if (All_Digits(source)) {
        name = "level " + source + " copy";
        return source.size() < 5 && Editor_From_Shipped(std::stoi(source), level, message);
    }
    name = Editor_CleanName(Base_Name(source));
    folder = Is_Folder(source) ? source : Editor_Level_Dir(source);
    if (Is_Folder(source)) return Editor_Open_Folder(source, source, level, message);
    return Editor_Open(source, level, message);
}

// Lengths, the playability check, the board art and the preview after the level changed. The
// art is carved again only here, so a drag keeps the picture it started on until it ends.
void Refresh(Editor_Ui& ui) {
    const Editor_Level& level = ui.session->level;
    Editor_Art_Update(ui.art, level);
    for (int i = 0; i < PATHS_MAX; ++i)
        ui.length[i] = i < level.paths.count ? Editor_Track_Length(level.paths.tracks[i]) : 0;
    ui.check.clear();
    Editor_Check(level, ui.check);
    Editor_Preview_Start(level);
    ui.changed = false;
}

void Enter() {
    Editor_Ui& ui = Editor_Ui_Get();
    if (!ui.session) {
        std::string message;
        Editor_Screen_Open("", message);
    }
    ui.changed = true;
}

void Leave() {
    Editor_Ui& ui = Editor_Ui_Get();
    if (ui.session && ui.drag.kind != EDITOR_GRAB_NONE) Editor_Drag_End(*ui.session);
    ui.drag = Editor_Grab();
    Editor_Rate_Stop(ui.rating);
    Editor_Preview_Stop();
}

// P: the level is played as a shipped level is, and the editor comes back when it ends.
// False when it can't be played (the panel says why).
bool Play(Editor_Ui& ui) {
    const Editor_Level& level = ui.session->level;
    std::string why;
    if (!Editor_Check(level, why)) {
        Editor_Say("Can't play it: " + why);
        return false;
    }
    std::string level_text, path_text;
    Editor_Write_Texts(level, level_text, path_text);
    int pack = level.settings.pack;
    Editor_Art_Update(ui.art, level);
    Trial_Start(level_text, path_text, pack >= 0 && pack < PACKS_COUNT ? pack : 0, ui.art.art);
    return true;
}

// What the list of the player's levels asked for besides opening one: a new empty level, or
// the opened level played at once. True when play started.
bool List_Asked(Editor_Ui& ui) {
    if (ui.new_level) {
        ui.new_level = false;
        std::string message;
        Editor_Screen_Open("", message);
        Editor_Say("A new level: click the board to lay the first point.");
    }
    if (!ui.play_opened) return false;
    ui.play_opened = false;
    return Play(ui);
}

void Frame() {
    Editor_Ui& ui = Editor_Ui_Get();
    if (!ui.session) Enter();
    if (ui.box != EDITOR_BOX_NONE) {
        if (Editor_Box_Frame(ui)) ui.changed = true;
        if (List_Asked(ui)) return;
    } else if (Key_Hit(VK_ESCAPE)) {
        if (!ui.help) return Screen_Set(0);
        ui.help = false;
    }
    bool ctrl = Key_Down(VK_LCONTROL) || Key_Down(VK_RCONTROL);
    bool idle = !ctrl && !ui.help && ui.box == EDITOR_BOX_NONE && ui.drag.kind == EDITOR_GRAB_NONE;
    if (idle && Key_Hit('P') && Play(ui)) return;
    if (ui.box == EDITOR_BOX_NONE && Editor_Input_Frame(ui)) ui.changed = true;
    if (ui.changed && ui.drag.kind == EDITOR_GRAB_NONE) Refresh(ui);
    if (ui.message_ms > 0) ui.message_ms -= static_cast<int>(FrameTime);
    if (Editor_Rate_Poll(ui.rating)) {
        ui.rating.compared = Editor_Compare_Text(ui.rating);
        Editor_Say("The rating is in.");
    }
    Editor_View_Board(ui);
    Editor_Preview_Frame(ui.preview_paused || ui.drag.kind != EDITOR_GRAB_NONE);
    Editor_View_Tracks(ui);
    Editor_View_Panel(ui);
    if (ui.rating.shown) Editor_View_Rating(ui.rating);
    if (ui.help) Editor_View_Help();
    Editor_Box_Draw(ui);
}
} // namespace

Editor_Ui& Editor_Ui_Get() {
    static Editor_Ui ui;
    return ui;
}

void Editor_Say(const std::string& message) {
    Editor_Ui& ui = Editor_Ui_Get();
    ui.message = message;
    ui.message_ms = EDITOR_MESSAGE_MS;
    Log_Line("Editor: " + message);
}

void Editor_Screen_TrialFinished(int won) {
    Screen_Set(SCREEN_EDITOR);
    Editor_Say(won ? "The level was won. Back in the editor." : "The level was lost. Back in the editor.");
}

Screen_Steps Editor_Screen_Steps() {
    return {Enter, Leave, Frame};
}

bool Editor_Screen_Open(const std::string& source, std::string& message) {
    Editor_Ui& ui = Editor_Ui_Get();
    if (!ui.session) ui.session = std::make_unique<Editor_Session>();
    auto level = std::make_unique<Editor_Level>();
    message.clear();
    std::string folder;
    bool ok = Load_Source(source, *level, ui.name, folder, message);
    if (!ok) {
        Editor_New_Level(*level, 0, 1);
        ui.name = "my level";
    }
    Editor_Start(*ui.session, *level);
    if (ok && !folder.empty())
        Editor_Art_Open(ui.art, ui.session->level, folder, Is_Folder(source) ? source : "levels/" + source);
    ui.track = 0;
    ui.point = -1;
    ui.drag = Editor_Grab();
    ui.help = false;
    ui.changed = true;
    if (!message.empty()) Editor_Say(message);
    return ok;
}

void Editor_Screen_FromMenu() {
    Editor_Ui& ui = Editor_Ui_Get();
    if (!ui.session) {
        std::string message;
        Editor_Screen_Open("", message);
    }
    Screen_Set(SCREEN_EDITOR);
    Editor_Box_OpenList(ui);
}

Editor_Session& Editor_Screen_Session() {
    Editor_Ui& ui = Editor_Ui_Get();
    if (!ui.session) {
        std::string message;
        Editor_Screen_Open("", message);
    }
    return *ui.session;
}
