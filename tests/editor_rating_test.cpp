// Rating: the checker's RATING line is read strictly, and the game's level checker rates a
// level folder when asked (--rate-level), with one try per seed.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "editor/editor_files.h"
#include "editor/editor_rating.h"
#include "editor/editor_texts.h"
#include "shell/paths.h"
#include "tests/editor_test_support.h"
#include "tests/harness.h"

TEST(EditorRating, TheCheckersLineIsReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
        int won, win_ms, hole, cap;
    };
    const Case cases[] = {
        {"check: ...\nRATING tries=4 won=3 win_ms=151000 hole=1 cap=0\n", true, 3, 151000, 1, 0},
        {"RATING tries=4 won=0 win_ms=0 hole=2 cap=2", true, 0, 0, 2, 2},
        {"RATING tries=4 won=5 win_ms=1 hole=0 cap=0", false, 0, 0, 0, 0}, // more wins than tries
        {"RATING tries=4 won=1", false, 0, 0, 0, 0},
        {"no figures here", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Editor_Rating_Figures f;
        EXPECT_EQ(Editor_Rate_Parse(c.text, f), c.ok) << c.text;
        EXPECT_EQ(f.ok, c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(f.won, c.won);
        EXPECT_EQ(f.win_ms, c.win_ms);
        EXPECT_EQ(f.hole, c.hole);
        EXPECT_EQ(f.cap, c.cap);
    }
}

// The two-track level saved by the editor and rated by the real program: one try per seed,
// every try accounted for as a win, a hole or the time cap.
TEST(EditorRating, TheLevelCheckerRatesALevelFolder) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto s = Editor_Test_TwoTracks();
    std::string message;
    ASSERT_TRUE(Editor_Save(s->level, "rated", message)) << message;
    std::string out = Paths_SaveDir() + "/rating.txt";
    std::string cmd = std::string(ORBIVALE_GAME_EXE) + " --check-levels 2 --rate-level '" + Paths_UserLevelsDir() +
                      "/rated' >'" + out + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string text;
    ASSERT_TRUE(Paths_ReadFile(out, text, 1 << 16));
    Editor_Rating_Figures f;
    ASSERT_TRUE(Editor_Rate_Parse(text, f)) << text;
    EXPECT_EQ(f.tries, 2);
    EXPECT_EQ(f.won + f.hole + f.cap, 2);
    EXPECT_EQ(f.won > 0, f.win_ms > 0);
}
