// The level editor's operations: points and their handles, layers, speeds and marks, tracks,
// waves, elements and settings, each undone and redone as one step of the history.
#include <gtest/gtest.h>
#include <functional>
#include "tests/editor_test_support.h"

namespace {
// The fixture's track 0 in the text form of Editor_Test_Points: point x,y and layer, in handle,
// out handle, speed.
const std::vector<std::string> kFixture = {"100,100,8 100,100 150,100 40", "300,100,8 250,100 350,100 40",
                                           "500,100,8 450,100 500,100 40"};

// Reads track 0 unless another is given.
std::vector<std::string> Points(const Editor_Session& s, int track = 0) {
    return Editor_Test_Points(s.level.paths.tracks[track]);
}
} // namespace

TEST(EditorOpsTest, PointAndHandleEditsGiveTheirPointsAndUndoStepByStep) {
    struct Case {
        const char* name;
        std::function<void(Editor_Session&)> edit;
        // Undo must succeed exactly this many times, then fail; redo the same.
        int steps; // history steps the edit makes
        std::vector<std::string> want;
    } cases[] = {
        {"point added at the end",
         [](Editor_Session& s) { EXPECT_EQ(Editor_Add_Point(s, 0, EDITOR_AT_END, 700, 100), 3); },
         1,
         {kFixture[0], kFixture[1], kFixture[2], "700,100,8 633,100 767,100 40"}},
        {"point added between two",
         [](Editor_Session& s) { EXPECT_EQ(Editor_Add_Point(s, 0, 0, 200, 200), 1); },
         1,
         {kFixture[0], "200,200,8 153,200 247,200 40", kFixture[1], kFixture[2]}},
        {"point added first",
         [](Editor_Session& s) { EXPECT_EQ(Editor_Add_Point(s, 0, -1, 40, 100), 0); },
         1,
         {"40,100,8 20,100 60,100 40", kFixture[0], kFixture[1], kFixture[2]}},
        {"point moved with its handles",
         [](Editor_Session& s) { Editor_Move_Point(s, 0, 1, 320, 160); },
         1,
         {kFixture[0], "320,160,8 270,160 370,160 40", kFixture[2]}},
        {"point deleted",
         [](Editor_Session& s) { Editor_Delete_Point(s, 0, 1); },
         1,
         {kFixture[0], kFixture[2]}},
        {"handle mirrored through its point",
         [](Editor_Session& s) { Editor_Move_Handle(s, 0, 1, EDITOR_HANDLE_OUT, 340, 130, false); },
         1,
         {kFixture[0], "300,100,8 260,70 340,130 40", kFixture[2]}},
        {"broken handle moved alone",
         [](Editor_Session& s) { Editor_Move_Handle(s, 0, 1, EDITOR_HANDLE_IN, 260, 60, true); },
         1,
         {kFixture[0], "300,100,8 260,60 350,100 40", kFixture[2]}},
        {"layer and speed clamped",
         [](Editor_Session& s) {
             // Layer 40 is clamped to 31 and speed -5 to 0, each call one history step.
             Editor_Set_Layer(s, 0, 2, 40);
             Editor_Set_Speed(s, 0, 0, -5);
         },
         2,
         {"100,100,8 100,100 150,100 0", kFixture[1], "500,100,31 450,100 500,100 40"}},
        {"marks follow their points and a deleted mark goes back to the default",
         [](Editor_Session& s) {
             Editor_Set_End_Zone(s, 0, 1);
             Editor_Set_Alarm(s, 0, 2);
             // Adding a point first moves both marks one index on; deleting index 2 removes the
             // end zone's point, so only the alarm remains, now on the last point.
             Editor_Add_Point(s, 0, -1, 40, 100);
             Editor_Delete_Point(s, 0, 2);
         },
         4,
         {"40,100,8 20,100 60,100 40", kFixture[0], kFixture[2] + " A"}},
        {"edits of points that are not there",
         [](Editor_Session& s) {
             // Edits of missing tracks, points or handles fail and record no step.
             EXPECT_FALSE(Editor_Move_Point(s, 0, 3, 1, 1));
             EXPECT_FALSE(Editor_Delete_Point(s, 1, 0));
             EXPECT_FALSE(Editor_Move_Handle(s, 0, 0, 3, 1, 1, false));
             EXPECT_FALSE(Editor_Set_End_Zone(s, 0, 3));
             EXPECT_EQ(Editor_Add_Point(s, 1, 0, 1, 1), -1);
             // A move to the point's own place succeeds but records no step, so this case has zero
             // steps.
             EXPECT_TRUE(Editor_Move_Point(s, 0, 1, 300, 100)); // where it is already
         },
         0, kFixture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Editor_Test_Fixture();
        c.edit(*s);
        EXPECT_EQ(Points(*s), c.want);
        Editor_Level edited = s->level;
        for (int i = 0; i < c.steps; ++i)
            EXPECT_TRUE(Editor_Undo(*s)) << i;
        // The failing undo proves the fixture starts with an empty history.
        EXPECT_FALSE(Editor_Undo(*s));
        EXPECT_EQ(Points(*s), kFixture);
        for (int i = 0; i < c.steps; ++i)
            EXPECT_TRUE(Editor_Redo(*s)) << i;
        EXPECT_FALSE(Editor_Redo(*s));
        // Redo must give back the whole level, not only the points of track 0.
        EXPECT_TRUE(s->level == edited);
    }
}

TEST(EditorOpsTest, ADragIsOneStepAndANewEditDropsWhatWasUndone) {
    auto s = Editor_Test_Fixture();
    // All moves between Drag_Begin and Drag_End make one history step.
    Editor_Drag_Begin(*s);
    for (int x = 300; x <= 340; x += 4)
        Editor_Move_Point(*s, 0, 1, x, 100 + (x - 300));
    Editor_Drag_End(*s);
    // The point ended 40,40 from where it started, and both handles moved with it.
    EXPECT_EQ(Points(*s)[1], "340,140,8 290,140 390,140 40");
    Editor_Set_Speed(*s, 0, 1, 70);
    EXPECT_TRUE(Editor_Undo(*s));
    // Two undos: the speed change, then the whole drag.
    EXPECT_TRUE(Editor_Undo(*s));
    EXPECT_EQ(Points(*s), kFixture);
    EXPECT_TRUE(Editor_Redo(*s));
    // A new edit after an undo drops the redo, so the speed change is lost for good.
    Editor_Set_Layer(*s, 0, 0, 3);
    EXPECT_FALSE(Editor_Redo(*s));
    EXPECT_EQ(Points(*s)[0], "100,100,3 100,100 150,100 40");
    EXPECT_TRUE(Editor_Undo(*s)); // back to the drag: the speed change is gone from the history
    EXPECT_EQ(Points(*s),
              (std::vector<std::string>{kFixture[0], "340,140,8 290,140 390,140 40", kFixture[2]}));
}

TEST(EditorOpsTest, TheHistoryKeepsTheLastStepsAndForgetsTheOldest) {
    auto s = Editor_Test_Fixture();
    // Eight more edits than the history keeps.
    const int edits = EDITOR_UNDO_DEPTH + 8;
    for (int i = 1; i <= edits; ++i)
        Editor_Set_Speed(*s, 0, 0, i);
    int undone = 0;
    while (Editor_Undo(*s))
        ++undone;
    EXPECT_EQ(undone, EDITOR_UNDO_DEPTH);
    // After undoing every kept step, the speed is that set by edit number edits-EDITOR_UNDO_DEPTH,
    // here 8.
    EXPECT_EQ(s->level.paths.tracks[0].pts[0].speed, edits - EDITOR_UNDO_DEPTH);
}

TEST(EditorOpsTest, TracksWavesElementsAndSettingsStayWithinWhatTheGameReads) {
    struct Case {
        const char* name;
        std::function<void(Editor_Session&)> edit;
        std::function<bool(const Editor_Level&)> holds;
    } cases[] = {
        {"sixteen tracks at most, the first one kept",
         [](Editor_Session& s) {
             // The fixture has one track, so the new ones get indices 1 to PATHS_MAX-1 and the
             // next add returns -1.
             for (int i = 1; i < PATHS_MAX; ++i)
                 EXPECT_EQ(Editor_Add_Track(s), i);
             EXPECT_EQ(Editor_Add_Track(s), -1);
         },
         [](const Editor_Level& l) { return l.paths.count == 16 && l.paths.tracks[0].pts_count == 3; }},
        {"a new track has one wave and no point, a deleted one takes its place",
         [](Editor_Session& s) {
             Editor_Add_Track(s);
             Editor_Add_Point(s, 1, EDITOR_AT_END, 5, 5);
             // Deleting track 0 moves the new track into its place and clears slot 1 to an empty
             // track.
             Editor_Delete_Track(s, 0);
         },
         [](const Editor_Level& l) {
             const PathFile_Track& t = l.paths.tracks[0];
             return l.paths.count == 1 && t.pts_count == 1 && t.bursts_count == 1 &&
                    t.bursts[0] == EDITOR_WAVE && l.paths.tracks[1] == PathFile_Track{};
         }},
        {"waves in order, counts kept readable",
         [](Editor_Session& s) {
             // Index -1 inserts first; the values 0, -5 and -1 are stored as 1, 0 and 0.
             EXPECT_EQ(Editor_Add_Wave(s, 0, -1, {0, -5, -1}), 0);
             EXPECT_EQ(Editor_Add_Wave(s, 0, EDITOR_AT_END, {9, 100, 2}), 2);
             // With the fixture's one wave there are now three, and this removes the fixture's
             // wave.
             Editor_Delete_Wave(s, 0, 1);
         },
         [](const Editor_Level& l) {
             const PathFile_Track& t = l.paths.tracks[0];
             return t.bursts_count == 2 && t.bursts[0] == Burst{1, 0, 0} && t.bursts[1] == Burst{9, 100, 2};
         }},
        {"board elements",
         [](Editor_Session& s) {
             Editor_Add_Elem(s, 0, {10, 20, 99, 3});
             Editor_Add_Elem(s, 0, {30, 40, 16, 2});
             Editor_Move_Elem(s, 0, 1, 50, 60);
             // Deleting element 0 leaves the moved second element at index 0.
             Editor_Delete_Elem(s, 0, 0);
         },
         [](const Editor_Level& l) {
             const PathFile_Track& t = l.paths.tracks[0];
             return t.elems_count == 1 && t.elems[0] == PathFile_Elem{50, 60, 16, 2};
         }},
        {"settings clamped, bad colour lists refused",
         [](Editor_Session& s) {
             // The gun is clamped to 0,600, mod chance 5000 to 1000, jokers 150 to 100 and -1 to
             // 0; a mod index of 10 is refused.
             Editor_Set_Gun(s, -20, 900);
             Editor_Set_Mod_Chance(s, 3, 5000);
             EXPECT_FALSE(Editor_Set_Mod_Chance(s, 10, 5));
             Editor_Set_Jokers(s, 150, -1);
             Editor_Set_Coins_Hammer(s, true, false);
             // A repeated colour or colour 6 refuses the whole list; a good list is kept in its
             // order with the rest zeroed.
             const int twice[] = {1, 1}, wrong[] = {6}, good[] = {5, 3};
             EXPECT_FALSE(Editor_Set_Colors(s, twice, 2));
             EXPECT_FALSE(Editor_Set_Colors(s, wrong, 1));
             EXPECT_TRUE(Editor_Set_Colors(s, good, 2));
             EXPECT_FALSE(Editor_Set_Board(s, 5, 1, 0));
             // The first value becomes the pack and the second the board; mirror bits other than
             // MIRROR_X and MIRROR_Y are dropped. The call with 5 is refused.
             Editor_Set_Board(s, 4, 2, MIRROR_X | MIRROR_Y | 4);
         },
         [](const Editor_Level& l) {
             const LevelFile_Data& d = l.settings;
             return d.gun_x == 0 && d.gun_y == 600 && d.mod_percent[3] == 1000 && d.joker_on_path == 100 &&
                    d.joker_on_gun == 0 && d.no_coins == 0 && d.no_hammer == 1 && d.colors_count == 2 &&
                    d.colors[0] == 5 && d.colors[1] == 3 && d.colors[2] == 0 && d.pack == 4 && d.board == 2 &&
                    d.mirror == (MIRROR_X | MIRROR_Y);
         }},
        {"eight artefact places on the screen",
         [](Editor_Session& s) {
             // Each y of 1000 is clamped to 600; the ninth place is refused.
             for (int i = 0; i < ART_POS_MAX; ++i)
                 EXPECT_EQ(Editor_Add_Artefact(s, i * 100, 1000), i);
             EXPECT_EQ(Editor_Add_Artefact(s, 1, 1), -1);
             Editor_Move_Artefact(s, 7, 900, -3);
             // After the move clamps place 7 to 800,0, deleting place 0 shifts the others down and
             // clears the last slot.
             Editor_Delete_Artefact(s, 0);
         },
         [](const Editor_Level& l) {
             const LevelFile_Data& d = l.settings;
             return d.art_count == 7 && d.art[0] == ArtPos{100, 600} && d.art[6] == ArtPos{800, 0} &&
                    d.art[7] == ArtPos{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Editor_Test_Fixture();
        Editor_Level before = s->level;
        c.edit(*s);
        EXPECT_TRUE(c.holds(s->level));
        // Undo until the history is empty; every case must return to the fixture exactly.
        while (Editor_Undo(*s)) {
        }
        EXPECT_TRUE(s->level == before);
    }
}
