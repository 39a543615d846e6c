// Every hint window of the tutorial, opened by its own trigger over its level for a fresh
// player, draws itself over the board. With ORBIVALE_SHOTS_DIR set, each is also written there
// as hint_NN.png (a hint with a partner as hint_NN_MM.png), for scripts/shots-tutorial.sh.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include "engine/gfx.h"
#include "engine/renderer.h"
#include "gui/dialog.h"
#include "shell/resource.h"
#include "tests/screen_match.h"
#include "tests/tutorial_support.h"

namespace {
constexpr int kFrames = 1500;
constexpr int kSettle = 12; // frames the window stays up before the picture (the arrow pulses)

std::string Two(int id) {
    return (id < 10 ? "0" : "") + std::to_string(id);
}

// The share of the open window's background that the frame shows at the dialog's origin: the
// background of a text box, of a picture window (alone or with its partner) or the first help
// page, whichever the window is.
double Window_Shown(const std::vector<uint32_t>& px) {
    static TImage* help = Gfx_LoadImage(Asset_Path(".\\images\\GUI\\dlgs\\help\\help_0.jpg"));
    double best = 0;
    for (const TImage* bg : {Dlg_Skins[DLG2].bg, Dlg_Skins[DLG4].bg, Dlg_Skins[DLG7].bg, help}) {
        if (!bg || bg->frames.empty()) continue;
        const Gfx_Frame& f = bg->frames[0];
        best = std::max(best, Image_Shown(px, f.pixels, f.w, f.h, Dlg.x, Dlg.y));
    }
    return best;
}
} // namespace

TEST(TutorialShots, EveryHintWindowDrawsOverItsLevel) {
    const char* dir = std::getenv("ORBIVALE_SHOTS_DIR");
    Harness h(11);
    ASSERT_TRUE(h.booted);
    int windows = 0;
    for (const tut::Level_Hints& c : tut::Tutorial_Levels()) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        tut::Play_Level(h, c.level, kFrames, [&](int id) {
            h.Run(kSettle);
            ASSERT_EQ(Tutorial_OpenHint(), id);
            std::vector<uint32_t> px = h.Screen();
            windows += 1;
            EXPECT_GT(Window_Shown(px), 0.5) << "hint " << id;
            int pair = Tutorials[id].tut_pair;
            std::string name = "hint_" + Two(id) + (pair >= 0 ? "_" + Two(pair) : "");
            if (dir) {
                EXPECT_TRUE(Gfx_WritePng(std::string(dir) + "/" + name + ".png", px.data(), 800, 600))
                    << name;
            }
        });
    }
    EXPECT_EQ(windows, TUTORIAL_COUNT - 2); // hints 14 and 19 share their partners' windows
    for (int id = 0; id < TUTORIAL_COUNT; ++id)
        EXPECT_EQ(Tutorial_Flags(id), HINT_SHOWN) << id;
}
