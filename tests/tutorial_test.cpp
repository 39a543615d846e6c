// The tutorial on the booted game: the hints of levels 1..10 in order with their forced
// modifier kinds, once per visit of the map, none with hints off, "don't show this again"
// kept across a restart, and arrow targets that vanish while their box is up.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "gui/options_dialog.h"
#include "gui/tutorial.h"
#include "play/ingame_dialogs.h"
#include "play/match.h"
#include "shell/players.h"
#include "tests/tutorial_support.h"
#include "tests/write_count.h"

namespace {
constexpr int kFrames = 1500; // enough for every trigger of a level, short of losing it

std::string Ids(const std::vector<int>& v) {
    std::string s;
    for (int id : v)
        s += std::to_string(id) + " ";
    return s;
}

// The main menu, then the map entered afresh (as "Play" does without a saved match).
void Through_Map(Harness& h) {
    Modal_Reset();
    Screen_Set(0);
    MatchInProgress = 0;
    Screen_Set(2);
    h.Run(1);
}

// Destroys the pearl at (x, y) at once; its id, -1 when there is none.
int Destroy_Pearl_At(int x, int y) {
    for (Piece* p = Pieces.list_first; p; p = p->list_next)
        if (static_cast<int>(p->x) == x && static_cast<int>(p->y) == y) {
            int id = p->id;
            p->Destroy(0, p->color, 0, 0);
            return id;
        }
    return -1;
}

// A living pearl lies at (x, y).
bool Pearl_At(int x, int y) {
    for (const Piece* p = Pieces.list_first; p; p = p->list_next)
        if (p->alive && static_cast<int>(p->x) == x && static_cast<int>(p->y) == y) return true;
    return false;
}

// The dialog background lies on the screen.
void Expect_On_Screen(int id) {
    int w = Dlg_W(DLG2), h = Dlg_H(DLG2);
    if (id == 0) return; // the help pages fill the screen
    EXPECT_GE(Dlg.x, 0) << id;
    EXPECT_GE(Dlg.y, 0) << id;
    EXPECT_LE(Dlg.x + w, 800) << id;
    EXPECT_LE(Dlg.y + h, 600) << id;
}
} // namespace

TEST(TutorialTest, EachTutorialLevelShowsItsHintsInOrderAndForcesItsKinds) {
    for (const tut::Level_Hints& c : tut::Tutorial_Levels()) {
        Harness h(3);
        ASSERT_TRUE(h.booted);
        int forced1 = -2, forced2 = -2;
        std::vector<int> seen = tut::Play_Level(h, c.level, kFrames, [&](int id) {
            Expect_On_Screen(id);
            if (forced1 == -2) forced1 = PcModForced1, forced2 = PcModForced2;
        });
        EXPECT_EQ(Ids(seen), Ids(c.hints)) << "level " << c.level;
        EXPECT_EQ(forced1, c.forced1) << "level " << c.level;
        EXPECT_EQ(forced2, c.forced2) << "level " << c.level;
        for (int id : c.hints)
            EXPECT_EQ(Tutorial_Flags(id), HINT_SHOWN) << "level " << c.level << " hint " << id;
        int pair = Tutorials[c.hints[0]].tut_pair;
        if (pair >= 0) {
            EXPECT_EQ(Tutorial_Flags(pair), HINT_SHOWN) << "partner " << pair;
        }
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(TutorialTest, AHintAndItsPartnerAreSavedInOneWrite) {
    Harness h(4);
    ASSERT_TRUE(h.booted);
    const int id = 13, pair = Tutorials[id].tut_pair;
    ASSERT_GE(pair, 0);
    Write_Count_Start();
    Tutorial_SetFlags(id, HINT_SHOWN);
    Write_Count_Stop();
    EXPECT_EQ(g_writes["config.bin"], 1);
    std::ifstream in(Players_File(), std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), kPlayersFileSize);
    for (int hint : {id, pair})
        EXPECT_EQ(file[Players_SectionOffset(5) + 4 * (CurrentPlayer * kPlayerHints + hint)], HINT_SHOWN)
            << hint;
}

TEST(TutorialTest, AHintComesBackOnlyAfterTheMapIsEnteredFromTheMainMenu) {
    Harness h(5);
    ASSERT_TRUE(h.booted);
    EXPECT_EQ(Ids(tut::Play_Level(h, 3, kFrames)), "3 4 ");
    // The same level again without the map: the ready box, no hint.
    h.StartLevel(3);
    EXPECT_TRUE(Modal_Active());
    EXPECT_EQ(Tutorial_OpenHint(), -1);
    EXPECT_EQ(Ids(tut::Play_Level(h, 3, 300)), "");
    GameOver_Retry();
    EXPECT_EQ(Tutorial_OpenHint(), -1);
    Through_Map(h);
    EXPECT_EQ(Tutorial_Flags(3), 0);
    EXPECT_EQ(Ids(tut::Play_Level(h, 3, kFrames)), "3 4 ");
}

TEST(TutorialTest, HintsOffShowNoneInAnyLevelEvenAfterTheMap) {
    Harness h(6);
    ASSERT_TRUE(h.booted);
    OptionsDialog_Open();
    GUIBtn* hints = OptionsDialog_Button(OPT_BTN_HINTS);
    ASSERT_NE(hints, nullptr);
    hints->On_MouseLeftUp(hints);
    ASSERT_EQ(Players.hints_off[CurrentPlayer], 1);
    Through_Map(h);
    for (const tut::Level_Hints& c : tut::Tutorial_Levels()) {
        EXPECT_EQ(Ids(tut::Play_Level(h, c.level, 400)), "") << "level " << c.level;
        EXPECT_EQ(PcModForced1, -1);
    }
}

TEST(TutorialTest, DontShowThisAgainLastsAcrossARestart) {
    std::string dir = ::testing::TempDir() + "orbivale_tutorial_restart";
    std::filesystem::remove_all(dir);
    {
        Harness h(7, "", 16, dir);
        ASSERT_TRUE(h.booted);
        tut::Play_Level(h, 2, 1, [&](int id) {
            ASSERT_EQ(id, 2);
            GUIBtn* b = Dlg.buttons.Find(10);
            ASSERT_NE(b, nullptr);
            tut::Click(h, (b->hit_x_left + b->hit_x_right) / 2, (b->hit_y_top + b->hit_y_bottom) / 2);
            EXPECT_EQ(Tutorial_OpenHint(), -1);
        });
        EXPECT_EQ(Tutorial_Flags(2), HINT_SHOWN | HINT_SUPPRESSED);
        // By keys: Tab twice puts the focus on "don't show this again", Enter presses it.
        tut::Play_Level(h, 3, kFrames, [&](int id) {
            if (id != 3) return;
            tut::Key(h, VK_TAB);
            tut::Key(h, VK_TAB);
            tut::Key(h, VK_RETURN);
            EXPECT_EQ(Tutorial_OpenHint(), -1);
        });
        EXPECT_EQ(Tutorial_Flags(3), HINT_SHOWN | HINT_SUPPRESSED);
    }
    Harness again(8, "", 16, dir); // the players file is read again
    ASSERT_TRUE(again.booted);
    EXPECT_EQ(Tutorial_Flags(2), HINT_SHOWN | HINT_SUPPRESSED);
    Through_Map(again);
    EXPECT_EQ(Tutorial_Flags(2), HINT_SUPPRESSED);
    EXPECT_EQ(Ids(tut::Play_Level(again, 2, 300)), "");
    EXPECT_EQ(PcModForced1, -1);
    EXPECT_EQ(Ids(tut::Play_Level(again, 3, kFrames)), "4 ");
    // Level 1's hints were never suppressed: they still show.
    EXPECT_EQ(Ids(tut::Play_Level(again, 1, kFrames)), "0 1 ");
}

TEST(TutorialTest, AnArrowTargetThatVanishesWhileItsBoxIsUpIsLetGo) {
    Harness h(9);
    ASSERT_TRUE(h.booted);
    // The lesson's pearl goes while the hammer is armed, early in the level: every other pearl
    // lies by the hammer button, where a click can't smash it, so the box steps aside until
    // one rolls in.
    int gone = -1;
    tut::Play_Level(h, 4, kFrames, [&](int id) {
        int x, y;
        if (id != 7 || gone >= 0) return;
        h.Run(1); // the frame that opened the box moved the chains after it
        ASSERT_TRUE(Tutorial_ArrowTarget(x, y));
        gone = Destroy_Pearl_At(x, y);
        ASSERT_GE(gone, 0);
        h.Run(3);
        EXPECT_EQ(Id_To_Pc(gone), nullptr);
        EXPECT_EQ(Tutorial_OpenHint(), -1);
        EXPECT_EQ(Paused, 0);
        EXPECT_FALSE(Tutorial_ArrowTarget(x, y));
    });
    EXPECT_GE(gone, 0);
    EXPECT_EQ(Tutorial_Flags(7), HINT_SHOWN); // the lesson still ends with a smash
    // Later in the level, with the chain well in, the arrow moves on to another pearl.
    Through_Map(h);
    Tutorial_SetFlags(5, HINT_SHOWN);
    Tutorial_SetFlags(6, HINT_SHOWN);
    h.StartLevel(4);
    tut::Key(h, VK_SPACE); // the ready box
    h.Run(400);
    HammerScore = 300;
    h.Run(1);
    Hammer_ButtonClicked();
    h.Run(2);
    ASSERT_EQ(Tutorial_OpenHint(), 7);
    int was_x, was_y, now_x, now_y;
    ASSERT_TRUE(Tutorial_ArrowTarget(was_x, was_y));
    gone = Destroy_Pearl_At(was_x, was_y);
    ASSERT_GE(gone, 0);
    h.Run(3);
    EXPECT_EQ(Tutorial_OpenHint(), 7);
    ASSERT_TRUE(Tutorial_ArrowTarget(now_x, now_y));
    EXPECT_TRUE(now_x != was_x || now_y != was_y);
    EXPECT_TRUE(Pearl_At(now_x, now_y)) << now_x << "," << now_y;
    Through_Map(h);
    tut::Play_Level(h, 8, kFrames, [&](int id) {
        if (id != 16) return;
        Items_KillAll(); // the coin goes while its hint is up
        h.Run(3);
        int x, y;
        EXPECT_EQ(Tutorial_OpenHint(), 16);
        EXPECT_FALSE(Tutorial_ArrowTarget(x, y)); // no arrow at nothing
    });
    EXPECT_EQ(Tutorial_Flags(16), HINT_SHOWN);
}

TEST(TutorialTest, TheFirstLevelStartedFromTheWelcomeBoxOpensTheHelpPagesNotTheReadyBox) {
    Harness h(12);
    ASSERT_TRUE(h.booted);
    ASSERT_EQ(FirstRun, 1); // the welcome box asks for a name
    h.Run(2);
    Input_OnChar('A');
    h.Run(1);
    tut::Key(h, VK_RETURN); // "continue" starts level 1 from inside the box's callback
    h.Run(1);
    ASSERT_EQ(ScreenState, 1);
    EXPECT_EQ(Tutorial_OpenHint(), 0);
    EXPECT_EQ(Paused, 1);
    tut::Key(h, VK_SPACE);
    EXPECT_EQ(Modal_Active(), 0);
    EXPECT_EQ(Tutorial_Flags(0), HINT_SHOWN);
    EXPECT_EQ(Paused, 0);
}
