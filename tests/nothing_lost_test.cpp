// Nothing the player does is lost: the match after a won level is on disk however the map is
// left, a click or key tap shorter than a frame still counts, a key press through the focus
// ring takes the path of a mouse click, and extreme input values stay in range.
#include <gtest/gtest.h>
#include <climits>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "content/level_catalogue.h"
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "gui/dialog.h"
#include "gui/gui_btn.h"
#include "gui/gui_focus.h"
#include "gui/gui_list.h"
#include "gui/map.h"
#include "gui/modal.h"
#include "play/ingame_dialogs.h"
#include "play/level_run.h"
#include "chain/level_state.h"
#include "play/match_file.h"
#include "play/pointer.h"
#include "shell/app_state.h"
#include "shell/players.h"
#include "app/startup.h"
#include "tests/harness.h"

namespace {
std::vector<uint8_t> Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
int Field(const std::vector<uint8_t>& b, size_t offset) {
    if (b.size() < offset + 4) return INT_MIN;
    return static_cast<int>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
                            uint32_t(b[offset + 3]) << 24);
}

// Plays level `level` to its end as the level-complete box's "continue" ends it, with the
// run's score and lives: the map comes up after the win.
void Win_Level(Harness& h, int level, int score, int lives) {
    h.StartLevel(level);
    h.Run(2);
    Modal_Close(); // the ready box
    Score = score;
    Lives = lives;
    LevelComplete_Continue();
    h.Run(2);
}

void Click_Button(Harness& h, const GUIBtn* b) {
    Input_OnMouseMove((b->hit_x_left + b->hit_x_right) / 2, (b->hit_y_top + b->hit_y_bottom) / 2);
    h.Run(1);
    Input_OnMouseButton(1, true);
    h.Run(1);
    Input_OnMouseButton(1, false);
    h.Run(1);
}

// Catalogue index of the first crossroad with three or more branches (arrows are offered).
int First_Crossroad() {
    for (int i = 0; i < Catalogue.count; ++i)
        if ((Catalogue.levels[i].flags & LEVEL_FLAG_CROSSROAD) && Catalogue.levels[i].reveals_count >= 3)
            return i;
    return -1;
}
} // namespace

TEST(NothingLost, TheMatchAfterAWonLevelIsSavedHoweverTheMapIsLeft) {
    struct Case {
        const char* name;
        bool at_crossroad; // the route choice is still pending on the map
        bool by_quitting;  // the program ends instead of "main menu"
        int saved_level;   // 0: the level after the won one
    };
    const Case cases[] = {
        {"main menu after the win", false, false, 0},
        {"window closed on the map", false, true, 0},
        {"closed while the route choice is pending: kept at the won level", true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(4, c.by_quitting ? "30 close\n" : "");
        ASSERT_TRUE(h.booted);
        std::remove(Match_FileName(CurrentPlayer).c_str());
        int level = 1;
        if (c.at_crossroad) {
            int cross = First_Crossroad();
            ASSERT_GE(cross, 0);
            level = cross + 1;
        }
        Win_Level(h, level, 910, 3);
        ASSERT_EQ(ScreenState, 2);
        ASSERT_EQ(Map_Reason(), 1);
        EXPECT_EQ(Map_ArrowsShown() > 0, c.at_crossroad);
        if (c.by_quitting) {
            h.Run(60); // the close event ends the loop
            EXPECT_EQ(QuitRequested, 1);
            App_SaveOnQuit();
        } else {
            Click_Button(h, Map_Button(MAP_BTN_MENU));
            EXPECT_EQ(ScreenState, 0);
        }
        std::vector<uint8_t> m = Read(Match_FileName(CurrentPlayer));
        ASSERT_EQ(m.size(), size_t(MATCH_FILE_SIZE)) << "no match file";
        int expected = c.saved_level == 0 ? Map_Selected() + 1 : level;
        if (c.saved_level == 0) {
            EXPECT_NE(expected, level) << "the next level, not the won one";
        }
        EXPECT_EQ(Field(m, 4), 3) << "Lives";
        EXPECT_EQ(Field(m, 8), 910) << "Score";
        EXPECT_EQ(Field(m, 16), expected) << "LevelCrt";
        EXPECT_EQ(Field(m, 28), 0) << "LevelCrt_IsRunning";
    }
}

TEST(NothingLost, ContinueResumesTheRunAtTheNextLevel) {
    Harness h(4);
    ASSERT_TRUE(h.booted);
    std::remove(Match_FileName(CurrentPlayer).c_str());
    Win_Level(h, 1, 910, 3);
    int next = Map_Selected() + 1;
    Click_Button(h, Map_Button(MAP_BTN_MENU));
    Score = 0;
    Lives = 0;
    ASSERT_TRUE(Match_Load());
    EXPECT_EQ(ScreenState, 1);
    EXPECT_EQ(LevelCrt, next);
    EXPECT_EQ(Score, 910);
    EXPECT_EQ(Lives, 3);
}

// Presses and releases that both arrive between two frames.
TEST(NothingLost, AClickOrKeyTapInsideOneFrameCounts) {
    struct Case {
        const char* name;
        const char* script;
        bool (*happened)();
    };
    const Case cases[] = {
        {"quick click on the main menu's exit button opens the quit box",
         "20 mouse_move 678 472\n24 mouse_down 1\n24 mouse_up 1\n", [] { return Modal_Active() == 1; }},
        {"Ctrl+Esc tapped between two frames quits", "20 key_down 162\n24 key_down 27\n24 key_up 27\n",
         [] { return QuitRequested == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(9, c.script);
        ASSERT_TRUE(h.booted);
        Modal_Close(); // a first run's welcome box
        h.Run(40);
        EXPECT_TRUE(c.happened());
    }
}

// The pointer's view of a button from its held state and the presses between frames.
TEST(NothingLost, APressAndItsReleaseEachGetAFrame) {
    Harness h(1);
    ASSERT_TRUE(h.booted);
    Modal_Close();
    struct Step {
        int down, up; // events before the frame: press, then release
        int left, hit, released;
    };
    const Step steps[] = {
        {1, 1, 1, 1, 0}, // a whole click inside one frame: the press now
        {0, 0, 0, 0, 1}, // ... and its release in the next frame
        {1, 0, 1, 1, 0}, // an ordinary press
        {0, 1, 0, 0, 1}, // ... and release
        {0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("frame " + std::to_string(i));
        if (s.down) Input_OnMouseButton(1, true);
        if (s.up) Input_OnMouseButton(1, false);
        Pointer_Update();
        EXPECT_EQ(LeftDown, s.left);
        EXPECT_EQ(LeftHit, s.hit);
        EXPECT_EQ(LeftReleased, s.released);
    }
}

// Enter on a focused button runs its callbacks inside the list's walk, like a click: a dialog
// the callback opens is set up after the callback has returned, never under its feet.
namespace {
std::vector<std::string> g_order;
void Walk_Buttons() {
    Dlg.buttons.Update_All();
}
void Second_Setup() {
    g_order.push_back("second set up");
    Dlg.buttons.Clear(); // the new dialog builds its own list
}
void First_Up(GUIBtn* btn) {
    g_order.push_back("up " + std::to_string(btn->id));
    Modal_Open(Second_Setup, Walk_Buttons, nullptr, 0);
    g_order.push_back("up returned, caption " + btn->caption);
}
void First_Setup() {
    Dlg.buttons.Clear();
    Dlg.focus_keys = FOCUS_ALL_KEYS;
    for (int id = 0; id < 2; ++id) {
        auto b = std::make_unique<GUIBtn>();
        b->id = id;
        b->SetInfo_Callback(nullptr, First_Up, nullptr);
        b->caption = "button " + std::to_string(id);
        Dlg.buttons.Add(std::move(b));
    }
}
} // namespace

TEST(NothingLost, AKeyPressThroughTheFocusRingTakesTheClickPath) {
    Harness h(1);
    ASSERT_TRUE(h.booted);
    Modal_Close();
    g_order.clear();
    Modal_Open(First_Setup, Walk_Buttons, nullptr, 0);
    Input_OnKeyDown(VK_DOWN);
    Input_OnKeyUp(VK_DOWN);
    h.Run(1);
    Input_OnKeyDown(VK_RETURN);
    Input_OnKeyUp(VK_RETURN);
    h.Run(2);
    const std::vector<std::string> expected = {"up 0", "up returned, caption button 0", "second set up"};
    EXPECT_EQ(g_order, expected);
}

// A dialog that swallows the frame's input throws away what it was shown, never what reaches
// the window while its frame runs: a real window's events keep coming after the dialog has
// read its keys, and they must wait for the next frame. Each case posts its event from inside
// the dialog's update, after the dialog's own read.
namespace {
struct Late_Input {
    std::vector<Script_Event> events; // posted one per frame
    size_t posted = 0;
    std::string typed;
    int enters = 0, clicks = 0;
};
Late_Input g_late;
Script_Event Event(const char* kind, int a) {
    Script_Event e;
    e.kind = kind;
    e.a = a;
    return e;
}
void Read_Then_Post() {
    for (int c = Char_Get(); c != 0; c = Char_Get())
        g_late.typed += static_cast<char>(c);
    g_late.enters += Key_Hit(VK_RETURN);
    g_late.clicks += LeftHit; // the pointer took the button's presses at the frame start
    if (g_late.posted < g_late.events.size()) Headless_Post(g_late.events[g_late.posted++]);
}
} // namespace

TEST(NothingLost, InputArrivingWhileASwallowingDialogRunsWaitsForTheNextFrame) {
    Harness h(1);
    ASSERT_TRUE(h.booted);
    Modal_Close();
    g_late = {};
    for (char c : std::string("Tester"))
        g_late.events.push_back(Event("char", c));
    g_late.events.push_back(Event("key", VK_RETURN));
    g_late.events.push_back(Event("mouse_down", 1));
    g_late.events.push_back(Event("mouse_up", 1));
    Modal_Open(nullptr, Read_Then_Post, nullptr, 1);
    h.Run(12);
    EXPECT_EQ(g_late.typed, "Tester");
    EXPECT_EQ(g_late.enters, 1);
    EXPECT_EQ(g_late.clicks, 1);
}

// Positions and wheel steps from a broken device or a script: no later arithmetic overflows
// (the sanitizer build reports it), and the pointer stays within the clamped range.
TEST(NothingLost, ExtremePointerValuesAreClampedAtTheEdge) {
    Harness h(1);
    ASSERT_TRUE(h.booted);
    Modal_Close();
    const int values[][2] = {
        {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {0, 0}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& v : values) {
        SCOPED_TRACE(std::to_string(v[0]) + "," + std::to_string(v[1]));
        Input_OnMouseMove(v[0], v[1]);
        Input_OnWheel(v[1]);
        Input_OnWheel(v[1]);
        Input_OnFinger(FINGER_MOVE, 1, v[0], v[1], 0);
        h.Run(1);
        EXPECT_LE(std::abs(PtrX), INPUT_COORD_LIMIT);
        EXPECT_LE(std::abs(PtrY), INPUT_COORD_LIMIT);
        EXPECT_LE(std::abs(PtrDX), 4 * INPUT_WHEEL_LIMIT);
        EXPECT_LE(std::abs(PtrDY), 4 * INPUT_WHEEL_LIMIT);
        EXPECT_GE(MoveAccum, 0);
    }
}
