// The level settings panel: each row changes its own setting as one undoable step, within the
// reader's bounds; driven by keys on the editor screen it does the same, and T lays an
// artefact place where the pointer is.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "chain/piece.h"
#include "editor/editor_screen.h"
#include "editor/editor_settings_panel.h"
#include "editor/editor_ui.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "gui/modal.h"
#include "tests/editor_test_support.h"
#include "tests/harness.h"

namespace {
// Rows of the panel, as it lists them.
enum {
    // Rows count from 0 in this order, so kChance0 is 7 and two Downs from the first row reach
    // kWin.
    kMirror,
    kColours,
    kWin,
    kJokerPath,
    kJokerGun,
    kCoins,
    kHammer,
    kChance0,
    // Pinned at 17 so the values 7 through 16 stay for the chance rows, reached as kChance0 plus
    // an index from 0 to 9.
    kWaves = 17,
    kWaveShown,
    kPearls,
    kWait,
    kEarly
};
} // namespace

TEST(EditorSettings, EachRowChangesItsSettingAsOneUndoableStep) {
    struct Case {
        int row, steps;
        // Gets the level before and after the step and says whether the row's own setting took the
        // expected value.
        bool (*changed)(const Editor_Level& before, const Editor_Level& after);
    };
    // Steps are signed; a large count such as -10 or -1000 checks that the row stops at its lower
    // bound rather than going past it.
    const Case cases[] = {
        {kMirror, 1, [](auto& b, auto& a) { return a.settings.mirror == ((b.settings.mirror + 1) & 3); }},
        {kColours, -10, [](auto&, auto& a) { return a.settings.colors_count == 2; }},
        {kWin, 2, [](auto& b, auto& a) { return a.settings.win_points == b.settings.win_points + 500; }},
        {kJokerGun, 3,
         [](auto& b, auto& a) { return a.settings.joker_on_gun == b.settings.joker_on_gun + 3; }},
        {kHammer, 1, [](auto& b, auto& a) { return a.settings.no_hammer == !b.settings.no_hammer; }},
        {kChance0 + 9, 10,
         [](auto& b, auto& a) {
             // Ten steps are expected to add 50, five a step; the min keeps the expectation right
             // if the start sits near the cap of 1000.
             return a.settings.mod_percent[9] == std::min(1000, b.settings.mod_percent[9] + 50);
         }},
        {kWaves, 2,
         [](auto& b, auto& a) {
             // Two steps add two waves to track 0.
             return a.paths.tracks[0].bursts_count == b.paths.tracks[0].bursts_count + 2;
         }},
        {kPearls, 1,
         [](auto& b, auto& a) {
             // The wave rows act on the first wave of track 0; one step adds five pearls to it.
             return a.paths.tracks[0].bursts[0].pieces_count == b.paths.tracks[0].bursts[0].pieces_count + 5;
         }},
        {kWait, -1000, [](auto&, auto& a) { return a.paths.tracks[0].bursts[0].delay_after == 0; }},
        {kEarly, 3,
         [](auto& b, auto& a) {
             return a.paths.tracks[0].bursts[0].delay_pc == b.paths.tracks[0].bursts[0].delay_pc + 3;
         }},
    };
    // Each case starts from a new session, so one row's change cannot leak into the next case's
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Editor_Ui ui;
        ui.session = Editor_Test_TwoTracks();
        const Editor_Level before = ui.session->level;
        // The step reports true only when it changed something; without a change there is nothing
        // to undo and the rest of the case would mislead.
        ASSERT_TRUE(Editor_Setting_Step(ui, c.row, c.steps)) << "row " << c.row;
        EXPECT_TRUE(c.changed(before, ui.session->level)) << Editor_Setting_Text(ui, c.row);
        ASSERT_TRUE(Editor_Undo(*ui.session));
        // Equality of the whole level shows the step touched nothing but its row and that undo
        // took exactly one step back.
        EXPECT_TRUE(ui.session->level == before) << "one undo puts it back";
    }
    Editor_Ui ui;
    ui.session = Editor_Test_TwoTracks();
    // From the fixture's four colours, ten steps stop at six.
    EXPECT_TRUE(Editor_Setting_Step(ui, kColours, 10));
    EXPECT_EQ(ui.session->level.settings.colors_count, 6);
    EXPECT_FALSE(Editor_Setting_Step(ui, kColours, 1)) << "six colours at most";
    // kWaveShown selects which wave the rows below it show, so it leaves the level alone and
    // reports false.
    EXPECT_FALSE(Editor_Setting_Step(ui, kWaveShown, 1)) << "choosing a wave changes nothing";
}

TEST(EditorSettings, KeysOpenThePanelChangeARowAndTLaysAnArtefactPlace) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    Editor_Test_OnScreen(h, made->level);
    const int win = Editor_Screen_Session().level.settings.win_points;
    // L opens the panel, two Downs move from kMirror to kWin, one Right is one step of 250 points,
    // and the second L closes the panel.
    for (int key : {int('L'), int(VK_DOWN), int(VK_DOWN), int(VK_RIGHT), int('L')})
        Harness_Key(h, key);
    EXPECT_EQ(Editor_Screen_Session().level.settings.win_points, win + 250);
    EXPECT_EQ(Editor_Ui_Get().box, EDITOR_BOX_NONE);
    const int arts = Editor_Screen_Session().level.settings.art_count;
    // One frame lets the screen take in the pointer before T reads it.
    Input_OnMouseMove(420, 250);
    h.Run(1);
    Harness_Key(h, 'T');
    const LevelFile_Data& st = Editor_Screen_Session().level.settings;
    // The new place is appended at index arts, at the pointer's coordinates.
    ASSERT_EQ(st.art_count, arts + 1);
    EXPECT_EQ(st.art[arts].x, 420);
    EXPECT_EQ(st.art[arts].y, 250);
}

// U lays a bridge over the selected track where the pointer is, one layer above the track's
// nearest point and with an image of its own; Shift+U takes it away; each is one undo step.
TEST(EditorSettings, ABridgeIsLaidOverTheSelectedTrackAndTakenAway) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    // The track is selected before the level goes on screen; U and Shift+U act on it.
    Editor_Ui_Get().track = 0;
    Editor_Test_OnScreen(h, made->level);
    // A reference into the session's level, so later reads see each key's edits and the undo.
    const PathFile_Track& t = Editor_Screen_Session().level.paths.tracks[0];
    const PathFile_Point p = t.pts[1];
    const int elems = t.elems_count;
    Input_OnMouseMove(p.x, p.y);
    h.Run(1);
    Harness_Key(h, 'U');
    ASSERT_EQ(t.elems_count, elems + 1);
    const PathFile_Elem& e = t.elems[elems];
    // The bridge's stored x and y lie 80 left of and 50 above the pointer.
    EXPECT_EQ(e.x + 80, p.x);
    EXPECT_EQ(e.y + 50, p.y);
    EXPECT_EQ(e.z, p.z + 1);
    Harness_Key(h, 'U');
    ASSERT_EQ(t.elems_count, elems + 2);
    EXPECT_NE(t.elems[elems + 1].img, e.img) << "each bridge is carved on its own";
    // Both bridges sit under the unmoved pointer, so one Shift+U takes both.
    Harness_Key(h, 'U', VK_LSHIFT);
    EXPECT_EQ(t.elems_count, elems) << "Shift+U takes away both bridges under the pointer";
    ASSERT_TRUE(Editor_Undo(Editor_Screen_Session()));
    EXPECT_EQ(t.elems_count, elems + 2) << "in one step";
}

// Home starts the preview's pearls again from the track's start.
TEST(EditorSettings, HomeRollsThePearlsInAgain) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    // 400 frames let more than four pearls roll onto the track first.
    Editor_Test_OnScreen(h, made->level, 400);
    const int rolled = Pieces.list_count;
    ASSERT_GT(rolled, 4);
    // 36 is the Windows virtual-key code for Home.
    Harness_Key(h, 36);
    // Fewer than half the rolled pearls left shows most of the chain went, not just a few pearls.
    EXPECT_LT(Pieces.list_count, rolled / 2);
}
