// The built-in player and the level checker: the player wins the first level, it acts only
// through the input service (its recorded input, replayed as a script, plays the same game),
// and the command line of the check.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "chain/piece.h"
#include "engine/platform.h"
#include "bot/autoplay.h"
#include "app/level_check.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/options.h"
#include "app/startup.h"
#include "tests/harness.h"

namespace {
// What a run leaves on the board: score, pearl count and where every pearl is.
struct Board_Print {
    int score = 0, pearls = 0;
    double places = 0;
    bool operator==(const Board_Print& o) const {
        return score == o.score && pearls == o.pearls && places == o.places;
    }
};

// Each pearl adds (id + 1) times its cell on a grid of eighths, with x and y weighted 1 and 3,
// plus its colour. For example, id 0 at x 1.2, y 0.5 with colour 2 gives 9 + 3 * 4 = 21, plus 2,
// so 23.
Board_Print Print_Board() {
    Board_Print b;
    b.score = Score;
    b.pearls = Pieces.list_count;
    for (const Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
        b.places += (pc->id + 1) * (std::floor(pc->x * 8) + 3 * std::floor(pc->y * 8)) + pc->color;
    return b;
}

} // namespace

TEST(AutoplayTest, WinsTheFirstLevelInNormalModeUnderAFixedSeed) {
    App_Options o;
    o.seed_given = true;
    o.seed = 1;
    o.save_dir = ::testing::TempDir() + "orbivale_autoplay";
    ASSERT_TRUE(LevelCheck_Boot(o));
    // 0 selects normal mode for the try that follows.
    Relaxed_Mode = 0;
    Check_Try t = LevelCheck_Try(1, 1, CHECK_CAP_MS);
    // Shutdown and the platform and log resets run before the checks so that later tests start
    // from a cleared state.
    App_Shutdown();
    Platform_Set(nullptr);
    Log_SetQuiet(false);
    EXPECT_EQ(t.won, 1);
    EXPECT_GT(t.shots, 10);
    // 3 * 60 * 1000 is 180000 ms, three minutes.
    EXPECT_LT(t.time_ms, 3 * 60 * 1000);
}

TEST(AutoplayTest, ItsRecordedInputReplayedAsAScriptPlaysTheSameGame) {
    constexpr int kFrames = 420;
    std::string script;
    Board_Print played;
    int offset = 0;
    {
        Harness h(5);
        ASSERT_TRUE(h.booted);
        h.StartLevel(1);
        // This is the gap between the harness's frame count and the game's FrameCounter, for
        // example 30 - 10 = 20. The replay script is shifted by it so each recorded input lands on
        // the same game frame.
        offset = Harness_FramesPresented() - FrameCounter;
        // The recorder is set before Autoplay_Start so the first input is captured.
        Autoplay_SetRecorder(&script);
        Autoplay_Start(Autoplay_Config{});
        for (int i = 0; i < kFrames; ++i) {
            h.Run(1);
            Autoplay_AfterFrame();
        }
        Autoplay_Stop();
        // Clearing the recorder stops further writes into `script` before it is replayed.
        Autoplay_SetRecorder(nullptr);
        played = Print_Board();
        EXPECT_GT(Autoplay_GetStats().shots, 2);
    }
    // The bot must have pressed mouse button 1 at least once for the replay to test anything.
    ASSERT_NE(script.find("mouse_down 1"), std::string::npos);
    // It uses the same seed 5 as the recorded run.
    Harness replay(5, Script_ShiftFrames(script, offset));
    ASSERT_TRUE(replay.booted);
    replay.StartLevel(1);
    replay.Run(kFrames);
    EXPECT_TRUE(Print_Board() == played);
    EXPECT_EQ(Score, played.score);
}

TEST(AutoplayTest, CheckLevelsTakesAnOptionalSeedCount) {
    struct Case {
        std::vector<const char*> args;
        int seeds, jobs, level;
    };
    // When the arguments don't give them, the defaults are 3 seeds, 1 job and level 0.
    const Case cases[] = {
        {{"orbivale", "--check-levels"}, 3, 1, 0},
        {{"orbivale", "--check-levels", "5", "--jobs", "2"}, 5, 2, 0},
        {{"orbivale", "--check-levels", "--level", "7"}, 3, 1, 7},
    };
    for (const Case& c : cases) {
        App_Options o;
        std::string err;
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        ASSERT_TRUE(Options_Parse(static_cast<int>(argv.size()), argv.data(), o, err)) << err;
        EXPECT_TRUE(o.check_levels);
        EXPECT_EQ(o.check_seeds, c.seeds);
        EXPECT_EQ(o.check_jobs, c.jobs);
        EXPECT_EQ(o.level, c.level);
    }
}
