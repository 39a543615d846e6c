// The editor screen driven as a player drives it: pointer clicks lay a track, a drag moves a
// point as one undoable step, keys undo, redo and save, and the saved folder holds the texts
// of the level on the screen. The picture shows the tracks over the board.
#include <gtest/gtest.h>
#include <string>
#include "editor/editor_files.h"
#include "editor/editor_screen.h"
#include "editor/editor_texts.h"
#include "editor/editor_ui.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "gui/modal.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "chain/level_state.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "play/ingame_dialogs.h"
#include "play/lose_sequence.h"
#include "play/match.h"
#include "play/match_file.h"
#include "play/trial_level.h"
#include "tests/editor_test_support.h"
#include "tests/harness.h"

namespace {
const PathFile_Track& Track0() {
    return Editor_Screen_Session().level.paths.tracks[0];
}

std::string Slurp(const std::string& file) {
    std::string s;
    Paths_ReadFile(file, s, 1 << 20);
    return s;
}
} // namespace

TEST(EditorScreen, ClicksLayATrackADragIsOneStepAndCtrlSSavesWhatIsShown) {
    Harness h;
    ASSERT_TRUE(h.booted);
    std::string message;
    ASSERT_TRUE(Editor_Screen_Open("", message)) << message;
    Modal_Reset(); // a first run's welcome box
    Screen_Set(SCREEN_EDITOR);
    h.Run(2);
    const int pts[][2] = {{60, 80}, {400, 60}, {720, 160}, {700, 420}, {400, 520}, {150, 450}, {200, 250}};
    for (const auto& p : pts)
        Harness_Click(h, p[0], p[1]);
    ASSERT_EQ(Editor_Screen_Session().level.paths.count, 1);
    ASSERT_EQ(Track0().pts_count, 7);
    EXPECT_EQ(Track0().pts[2].x, 720);

    // Drag the third point in several moves: one step of the history.
    Input_OnMouseMove(720, 160);
    h.Run(1);
    Input_OnMouseButton(1, true);
    h.Run(1); // the press takes the point; the moves come in later frames
    for (int i = 1; i <= 5; ++i) {
        Input_OnMouseMove(720 - 10 * i, 160 + 12 * i);
        h.Run(1);
    }
    Input_OnMouseButton(1, false);
    h.Run(2);
    EXPECT_EQ(Track0().pts[2].x, 670);
    EXPECT_EQ(Track0().pts[2].y, 220);
    Harness_Key(h, 'Z', VK_LCONTROL);
    EXPECT_EQ(Track0().pts[2].x, 720) << "one undo takes the whole drag back";
    EXPECT_EQ(Track0().pts_count, 7);
    Harness_Key(h, 'Y', VK_LCONTROL);
    EXPECT_EQ(Track0().pts[2].x, 670);

    Harness_Key(h, 'S', VK_LCONTROL);
    std::string level_text, path_text;
    Editor_Write_Texts(Editor_Screen_Session().level, level_text, path_text);
    std::string dir = Paths_UserLevelsDir() + "/my level/";
    EXPECT_EQ(Slurp(dir + "level.txt"), level_text);
    EXPECT_EQ(Slurp(dir + "path.txt"), path_text);
    EXPECT_EQ(Editor_List(), std::vector<std::string>{"my level"});

    // The pearls of the preview roll on the track; Escape leaves for the main menu.
    h.Run(120);
    Input_OnKeyDown(VK_ESCAPE);
    h.Run(2);
    EXPECT_EQ(ScreenState, 0);
}

TEST(EditorScreen, ALevelThatCantBePlayedIsNotSavedAndThePanelSaysWhy) {
    Harness h;
    ASSERT_TRUE(h.booted);
    std::string message;
    ASSERT_TRUE(Editor_Screen_Open("", message));
    Modal_Reset();
    Screen_Set(SCREEN_EDITOR);
    h.Run(2);
    Harness_Click(h, 100, 100);
    Harness_Click(h, 140, 100); // a track of 40 units: too short for five pearls
    Harness_Key(h, 'S', VK_LCONTROL);
    EXPECT_TRUE(Editor_List().empty());
    bool said = false;
    for (const std::string& line : h.log)
        said |= line.rfind("Editor: Not saved: ", 0) == 0;
    EXPECT_TRUE(said);
}

TEST(EditorScreen, OpensAFolderAShippedLevelOrSaysWhyNot) {
    Harness h;
    ASSERT_TRUE(h.booted);
    std::string message;
    EXPECT_TRUE(Editor_Screen_Open("12", message)) << message;
    EXPECT_GT(Editor_Screen_Session().level.paths.count, 0);
    EXPECT_FALSE(Editor_Screen_Open("/nowhere/at/all", message));
    EXPECT_NE(message.find("level"), std::string::npos) << message;
    EXPECT_EQ(Editor_Screen_Session().level.paths.count, 0) << "an empty board to start on";
}

namespace {
// The two-track level of the editor tests on the editor screen, and P pressed.
void Play_TwoTracks(Harness& h) {
    auto made = Editor_Test_TwoTracks();
    Editor_Test_OnScreen(h, made->level);
    Harness_Key(h, 'P');
}

std::string Players_Bytes() {
    return Slurp(Paths_SaveDir() + "/config.bin");
}
} // namespace

// P plays the level as a shipped one (ready box, pearls, the gun); winning or losing it brings
// the editor back with the level as it was, and leaves no match, progress or high score.
TEST(EditorScreen, PPlaysTheLevelAndItsEndBringsTheEditorBackWithNothingKept) {
    enum { kWon, kLost, kLeft }; // the level won, lost, or left from the pause menu
    for (int end : {kWon, kLost, kLeft}) {
        Harness h;
        ASSERT_TRUE(h.booted);
        std::string players = Players_Bytes();
        Lives = 2, Score = 1234, LevelCrt = 7; // a match of the player's own, on loan to the trial
        Play_TwoTracks(h);
        ASSERT_EQ(ScreenState, 1);
        ASSERT_EQ(Trial_Active(), 1);
        EXPECT_EQ(Paths.count, 2) << "the edited tracks are the level's";
        EXPECT_EQ(Lives, MATCH_START_LIVES);
        Input_OnKeyDown(VK_RETURN); // the ready box
        h.Run(1);
        Input_OnKeyUp(VK_RETURN);
        h.Run(200);
        EXPECT_GT(Pieces.list_count, 0) << "pearls roll on the edited tracks";
        if (end == kWon) {
            LevelComplete_Continue(); // what the level-complete box does
        } else if (end == kLost) {
            Level_Lose();
            for (int i = 0; i < 1500 && ScreenState == 1; ++i)
                h.Run(1);
        } else {
            Input_OnKeyDown(VK_ESCAPE);
            h.Run(1);
            Input_OnKeyUp(VK_ESCAPE);
            h.Run(30);
            Harness_Click(h, 400, 292); // the pause menu's "main menu"
            h.Run(2);
        }
        EXPECT_EQ(ScreenState, SCREEN_EDITOR) << "end " << end;
        EXPECT_EQ(Trial_Active(), 0);
        EXPECT_EQ(Editor_Screen_Session().level.paths.count, 2);
        EXPECT_EQ(Lives, 2);
        EXPECT_EQ(Score, 1234);
        EXPECT_EQ(LevelCrt, 7);
        EXPECT_EQ(Match_Exists(), 0);
        EXPECT_EQ(Players_Bytes(), players);
        h.Run(5);
    }
}

// F2 names the level (letters typed into the box are no editing keys), Ctrl+S saves it under
// that name, and Ctrl+O lists the player's levels and opens the chosen one.
TEST(EditorScreen, ALevelIsNamedSavedAndOpenedAgainFromTheList) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    Editor_Test_OnScreen(h, made->level);
    Input_OnKeyDown(VK_F2);
    h.Run(1);
    Input_OnKeyUp(VK_F2);
    for (int i = 0; i < 8; ++i) {
        Input_OnKeyDown(VK_BACK); // "my level" out
        h.Run(1);
        Input_OnKeyUp(VK_BACK);
    }
    for (char c : std::string("Bridge Loop")) {
        Input_OnKeyDown(c >= 'a' ? c - 'a' + 'A' : c);
        Input_OnChar(c);
        h.Run(1);
    }
    Input_OnKeyDown(VK_RETURN);
    h.Run(2);
    EXPECT_EQ(Editor_Screen_Session().level.paths.count, 2) << "N and B typed into the name did nothing";
    Harness_Key(h, 'S', VK_LCONTROL);
    EXPECT_EQ(Editor_List(), std::vector<std::string>{"Bridge Loop"});

    Editor_Level& level = Editor_Screen_Session().level;
    Editor_Delete_Track(Editor_Screen_Session(), 1);
    ASSERT_EQ(level.paths.count, 1);
    Harness_Key(h, 'O', VK_LCONTROL);
    Input_OnKeyDown(VK_RETURN);
    h.Run(2);
    EXPECT_EQ(level.paths.count, 2) << "the saved level is open again";
}

// The main menu's "Level Editor" opens the editor on the list of the player's own levels:
// a click on a name opens it for editing, P plays the chosen one at once, N starts afresh.
TEST(EditorScreen, MyLevelsFromTheMainMenuOpenPlayOrStartAfresh) {
    struct Case {
        const char* name;
        void (*act)(Harness& h);
        int screen, tracks, trial;
        const char* level_name;
    };
    const Case cases[] = {
        {"a click on the second name edits it", [](Harness& h) { Harness_Click(h, 300, 140 + 26 + 10); },
         SCREEN_EDITOR, 1, 0, "Beta"},
        {"Down and P play it", [](Harness& h) { Harness_Key(h, VK_DOWN), Harness_Key(h, 'P'); }, 1, 1, 1,
         "Beta"},
        {"Enter edits the first", [](Harness& h) { Harness_Key(h, VK_RETURN); }, SCREEN_EDITOR, 2, 0,
         "Alpha"},
        {"N starts a new level", [](Harness& h) { Harness_Key(h, 'N'); }, SCREEN_EDITOR, 0, 0, "my level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        ASSERT_TRUE(h.booted);
        auto made = Editor_Test_TwoTracks();
        std::string message;
        ASSERT_TRUE(Editor_Save(made->level, "Alpha", message)) << message;
        Editor_Delete_Track(*made, 1);
        ASSERT_TRUE(Editor_Save(made->level, "Beta", message)) << message;
        Modal_Reset(); // a first run's welcome box
        Screen_Set(0);
        h.Run(2);
        Harness_Click(h, 678, 550);
        ASSERT_EQ(ScreenState, SCREEN_EDITOR);
        ASSERT_EQ(Editor_Ui_Get().box, EDITOR_BOX_OPEN);
        ASSERT_EQ(Editor_Ui_Get().names, (std::vector<std::string>{"Alpha", "Beta"}));
        c.act(h);
        EXPECT_EQ(ScreenState, c.screen);
        EXPECT_EQ(Editor_Ui_Get().box, EDITOR_BOX_NONE);
        EXPECT_EQ(Editor_Screen_Session().level.paths.count, c.tracks);
        EXPECT_EQ(Trial_Active(), c.trial);
        EXPECT_EQ(Editor_Ui_Get().name, c.level_name);
        if (Trial_Active()) Trial_Cancel();
    }
}
