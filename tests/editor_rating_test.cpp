// Rating: the checker's RATING line is read strictly, and the game's level checker rates a
// level folder when asked (--rate-level), with one try per seed.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "editor/editor_files.h"
#include "editor/editor_rating.h"
#include "editor/editor_texts.h"
#include "editor/shipped_ratings.h"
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

namespace {
std::string Game_Output(const std::string& args) {
    std::string out = Paths_SaveDir() + "/run.txt";
    std::string cmd = std::string(ORBIVALE_GAME_EXE) + " " + args + " >'" + out + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "";
    std::string text;
    Paths_ReadFile(out, text, 1 << 16);
    return text;
}
} // namespace

// A copy of shipped level 1, saved as the editor saves it and rated with the level's own
// seeds, gets the figures the level checker gives level 1 itself: the same wins of the same
// tries, the same tries at the time cap, and (both tries won) a mean time to win equal to the
// table's median of two.
TEST(EditorRating, ACopyOfAShippedLevelRatesAsTheCheckerRatesTheLevel) {
    Harness h;
    ASSERT_TRUE(h.booted);
    Editor_Level copy;
    std::string message;
    ASSERT_TRUE(Editor_From_Shipped(1, copy, message)) << message;
    ASSERT_TRUE(Editor_Save(copy, "level one", message)) << message;
    Editor_Rating_Figures f;
    std::string rated = Game_Output("--check-levels 2 --level 1 --rate-level '" + Paths_UserLevelsDir() + "/level one'");
    ASSERT_TRUE(Editor_Rate_Parse(rated, f)) << rated;
    std::string table = Game_Output("--check-levels 2 --levels 1");
    size_t row = table.find("\n    1  ");
    ASSERT_NE(row, std::string::npos) << table;
    int level = 0, won = 0, tries = 0, shots = 0, chain = 0, capped = -1;
    float win_s = -1, alarm = 0;
    char pack[16] = {};
    int n = std::sscanf(table.c_str() + row, " %d %15s %d/%d %f %d %d %f %d", &level, pack, &won, &tries, &win_s,
                        &shots, &chain, &alarm, &capped);
    ASSERT_EQ(n, 9) << table.substr(row, 100);
    EXPECT_EQ(f.tries, tries);
    EXPECT_EQ(f.won, won);
    EXPECT_EQ(f.cap, capped);
    if (won == 2) {
        EXPECT_NEAR(f.win_ms / 1000.0, win_s, 0.06);
    }
}

// The rated level is named by the shipped level nearest in figures: a rating with exactly a
// shipped level's figures names one with those same figures.
TEST(EditorRating, TheNearestShippedLevelHasTheRatedFigures) {
    Harness h; // the level catalogue names the level's pack
    ASSERT_TRUE(h.booted);
    ASSERT_GT(Shipped_Ratings_Count, 100);
    Editor_Rating none;
    EXPECT_EQ(Editor_Nearest_Shipped(none), 0);
    EXPECT_EQ(Editor_Compare_Text(none), "");
    for (int i : {0, Shipped_Ratings_Count / 2, Shipped_Ratings_Count - 1}) {
        const Shipped_Rating& s = Shipped_Ratings[i];
        Editor_Rating r;
        r.figures[EDITOR_RATE_EXPERT] = {true, s.tries, s.expert_won, s.expert_win_ds * 100, 0, 0};
        r.figures[EDITOR_RATE_CASUAL] = {true, s.tries, s.casual_won, s.casual_win_ds * 100, 0, 0};
        int found = Editor_Nearest_Shipped(r);
        const Shipped_Rating* f = nullptr;
        for (int k = 0; k < Shipped_Ratings_Count; ++k)
            if (Shipped_Ratings[k].level == found) f = &Shipped_Ratings[k];
        ASSERT_NE(f, nullptr) << "level " << s.level;
        EXPECT_EQ(f->casual_won, s.casual_won) << "level " << s.level;
        EXPECT_EQ(f->expert_won, s.expert_won) << "level " << s.level;
        if (s.casual_won > 0) {
            EXPECT_EQ(f->casual_win_ds, s.casual_win_ds) << "level " << s.level;
        }
        EXPECT_NE(Editor_Compare_Text(r).find("Plays like "), std::string::npos);
    }
    // No player wins it: harder than every shipped level (each is won by the expert).
    Editor_Rating hard;
    hard.figures[EDITOR_RATE_EXPERT] = {true, 4, 0, 0, 4, 0};
    hard.figures[EDITOR_RATE_CASUAL] = {true, 4, 0, 0, 4, 0};
    EXPECT_EQ(Editor_Compare_Text(hard), "Harder than every shipped level");
}
