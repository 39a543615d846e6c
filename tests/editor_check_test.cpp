// A level that can't be played is refused, with a message that says why.
#include <gtest/gtest.h>
#include <functional>
#include "editor/editor_check.h"
#include "tests/editor_test_support.h"

TEST(EditorCheckTest, UnplayableLevelsAreRefusedSayingWhy) {
    struct Case {
        const char* name;
        std::function<void(Editor_Session&)> edit;
        const char* says; // "" for a level that can be played
    } cases[] = {
        {"the level as built", [](Editor_Session&) {}, ""},
        {"no track",
         [](Editor_Session& s) {
             // Track 1 goes first: deleting track 0 first would leave the second track at index 0
             // and no track 1 to delete.
             Editor_Delete_Track(s, 1);
             Editor_Delete_Track(s, 0);
         },
         "The level has no track."},
        {"one point", [](Editor_Session& s) { s.level.paths.tracks[1].pts_count = 1; },
         "Track 2 has fewer than 2 points."},
        {"no wave",
         [](Editor_Session& s) {
             // Deleting wave 0 twice takes both of track 2's waves, as each delete moves the next
             // wave to index 0.
             Editor_Delete_Wave(s, 1, 0);
             Editor_Delete_Wave(s, 1, 0);
         },
         "Track 2 has no wave."},
        {"more points than the pool", [](Editor_Session& s) { s.level.paths.tracks[0].pts_count = 1025; },
         "Track 1 has more than 1024 points."},
        {"a handle far off the board",
         [](Editor_Session& s) { Editor_Move_Handle(s, 0, 2, EDITOR_HANDLE_IN, 400, -260, true); },
         "Track 1: point 3 or its handles lie far off the board."},
        {"an element far off the board", [](Editor_Session& s) { Editor_Move_Elem(s, 0, 0, 1200, 90); },
         "Track 1: board element 1 lies far off the board."},
        {"a short track without marks", [](Editor_Session& s) { s.level.paths.tracks[1].pts_count = 3; },
         "Track 2: its end zone is on no point (mark one; a short track has no default)."},
        {"more curve segments than the game samples",
         [](Editor_Session& s) {
             // Each track has one segment fewer than its points: 129 + 129 = 258, over the 256 the
             // check allows.
             s.level.paths.tracks[0].pts_count = s.level.paths.tracks[1].pts_count = 130;
         },
         "The tracks have 258 curve segments, more than the 256 the game can sample."},
        {"a win goal of 0", [](Editor_Session& s) { Editor_Set_Win_Points(s, 0); },
         "The win goal is 0: the level could never be won."},
        {"no colour", [](Editor_Session& s) { s.level.settings.colors_count = 0; }, "No colour is in play."},
        {"two holes on one spot", [](Editor_Session& s) { Editor_Move_Point(s, 1, 5, 260, 415); },
         "Tracks 1 and 2 end in one hole."},
        {"a track a few pearls long",
         [](Editor_Session& s) {
             for (int i = 0; i < 6; ++i)
                 Editor_Delete_Point(s, 1, 0);
             // Six points 10 apart, x 100 to 150, make a track 50 long; the check's five pearls
             // measure 140.
             for (int i = 0; i < 6; ++i)
                 Editor_Add_Point(s, 1, EDITOR_AT_END, 100 + 10 * i, 450);
         },
         "Track 2 is 50 long, shorter than 5 pearls (140)."},
        {"the gun on a track", [](Editor_Session& s) { Editor_Set_Gun(s, 405, 560); },
         "The gun stands on Track 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh two-track level, so no edit carries over into the next case.
        auto s = Editor_Test_TwoTracks();
        c.edit(*s);
        // The message starts as "stale" so a playable level must clear it to "", not just leave it
        // as it was.
        std::string message = "stale";
        // Only the case with an empty message expects the level to pass the check.
        EXPECT_EQ(Editor_Check(s->level, message), *c.says == '\0');
        EXPECT_EQ(message, c.says);
    }
}
