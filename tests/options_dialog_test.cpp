// The options window: a volume slider dragged changes the volume the sound manager plays at
// and the stored settings; the hints switch and the full-screen switch with its check box.
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include "engine/input.h"
#include "gui/gui_btn.h"
#include "gui/modal.h"
#include "gui/options_dialog.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/players.h"
#include "app/startup.h"
#include "tests/harness.h"
#include "tests/write_count.h"

namespace {
std::string Config_Text() {
    std::ifstream in(Config_File(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct OptionsWindowTest : ::testing::Test {
    Harness h{9};
    void SetUp() override {
        ASSERT_TRUE(h.booted);
        Modal_Reset();
        OptionsDialog_Open();
        h.Run(1);
    }
    void TearDown() override { Modal_Reset(); }
    static int Cx(const GUIBtn* b) { return (b->hit_x_left + b->hit_x_right) / 2; }
    static int Cy(const GUIBtn* b) { return (b->hit_y_top + b->hit_y_bottom) / 2; }
    // Presses on the knob, moves the pointer by dx in small steps, releases.
    void Drag(const GUIBtn* b, int dx) {
        int x = Cx(b), y = Cy(b);
        Input_OnMouseMove(x, y);
        h.Run(1);
        Input_OnMouseButton(1, true);
        h.Run(1);
        int step = dx > 0 ? 10 : -10;
        for (int moved = 0; moved != dx; moved += step) {
            x += step;
            Input_OnMouseMove(x, y);
            h.Run(1);
        }
        Input_OnMouseButton(1, false);
        h.Run(1);
    }
    void Click(const GUIBtn* b) {
        Input_OnMouseMove(Cx(b), Cy(b));
        h.Run(1);
        Input_OnMouseButton(1, true);
        h.Run(1);
        Input_OnMouseButton(1, false);
        h.Run(1);
    }
};
} // namespace

TEST_F(OptionsWindowTest, SliderMovesTheVolumeAndStoresIt) {
    struct Case {
        int id;
        float (*volume)();
        const char* key;
        int dx;
        float expected;
    } cases[] = {
        {OPT_SLIDER_FX, Player_FxVolume, "FX_VOL", 400, 1.0f},
        {OPT_SLIDER_FX, Player_FxVolume, "FX_VOL", -400, 0.0f},
        {OPT_SLIDER_MUSIC, Player_MusicVolume, "MUSIC_VOL", -400, 0.0f},
        {OPT_SLIDER_AMBIENT, Player_AmbientVolume, "AMBIENT_VOL", 400, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Drag(OptionsDialog_Button(c.id), c.dx);
        EXPECT_FLOAT_EQ(c.volume(), c.expected);
        EXPECT_FLOAT_EQ(Config_Real(Config_GetValue(Config_Text(), c.key)), c.expected);
    }
    Drag(OptionsDialog_Button(OPT_SLIDER_FX), 100); // from the left end: about half way
    EXPECT_NEAR(Player_FxVolume(), 100.0f / 201.0f, 0.06f);
    Modal_Reset();
    OptionsDialog_Open(); // the knob stands where the stored volume puts it
    h.Run(1);
    const GUIBtn* fx = OptionsDialog_Button(OPT_SLIDER_FX);
    EXPECT_EQ(fx->x - fx->slider_x_min, static_cast<int>(201 * Player_FxVolume()));
}

namespace {
// Where the effects knob stands when the options window opens on a fresh start, and the
// platform frame a script can start at once the window is open (a probe boot tells).
struct Knob_Place {
    int x, y, frame;
};
Knob_Place Fx_Knob() {
    Harness probe(9);
    Modal_Reset();
    OptionsDialog_Open();
    probe.Run(1);
    const GUIBtn* b = OptionsDialog_Button(OPT_SLIDER_FX);
    Knob_Place k{(b->hit_x_left + b->hit_x_right) / 2, (b->hit_y_top + b->hit_y_bottom) / 2,
                 Harness_FramesPresented() + 2};
    Modal_Reset();
    return k;
}

std::string Bin_Bytes(size_t offset, size_t size) {
    std::ifstream in(Players_File(), std::ios::binary);
    std::string bytes(size, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(&bytes[0], static_cast<std::streamsize>(size));
    return bytes;
}
} // namespace

// The volume follows the knob at once, but the settings files are written when the drag ends
// (and a few times a second while a long one lasts), not on every frame of it.
TEST(OptionsDragTest, SettingsFilesAreWrittenWhenTheDragEndsNotEveryFrame) {
    const Knob_Place k = Fx_Knob();
    struct Case {
        const char* name;
        int moves;      // frames the pointer moves, 16 ms each
        bool leaves;    // the pointer leaves the knob before the button comes up
        int during_max; // writes of each file allowed before the drag ends
    } cases[] = {
        {"short drag", 5, false, 0},
        {"one-second drag", 60, false, 4},
        {"pointer leaves the knob", 5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int f = k.frame, x = k.x;
        std::string script = std::to_string(f) + " mouse_move " + std::to_string(x) + " " +
                             std::to_string(k.y) + "\n" + std::to_string(f + 1) + " mouse_down 1\n";
        for (int i = 1; i <= c.moves; ++i)
            script += std::to_string(f + 1 + i) + " mouse_move " + std::to_string(x -= 2) + " " +
                      std::to_string(k.y) + "\n";
        int end = f + 2 + c.moves; // the frame the drag ends: the pointer leaves or the button comes up
        if (c.leaves) script += std::to_string(end) + " mouse_move " + std::to_string(x) + " 5\n";
        script += std::to_string(c.leaves ? end + 1 : end) + " mouse_up 1\n";
        Harness h(9, script); // a fresh save folder
        ASSERT_TRUE(h.booted);
        Modal_Reset();
        OptionsDialog_Open();
        const std::string txt_before = Config_Text();
        const float start = Player_FxVolume();
        Write_Count_Start();
        h.Run(f + 3 - Harness_FramesPresented()); // the press and the first move
        EXPECT_LT(Player_FxVolume(), start) << "the volume follows the knob at once";
        EXPECT_EQ(g_writes["config.bin"], 0);
        h.Run(end - Harness_FramesPresented());
        int during_txt = g_writes["config.txt"], during_bin = g_writes["config.bin"];
        EXPECT_LE(during_txt, c.during_max);
        EXPECT_EQ(during_bin, during_txt);
        if (c.during_max > 0) {
            EXPECT_GE(during_bin, 1) << "a long drag is kept while it lasts";
        }
        h.Run(3);
        Write_Count_Stop();
        EXPECT_EQ(g_writes["config.txt"], during_txt + 1);
        EXPECT_EQ(g_writes["config.bin"], during_bin + 1);
        // On disk: config.txt is the old text with the new FX_VOL, config.bin holds the volume.
        float v = Player_FxVolume();
        EXPECT_LT(v, start);
        std::string want = txt_before, old_value = Config_GetValue(txt_before, "FX_VOL");
        want.replace(want.find("FX_VOL=") + 7, old_value.size(), Config_FormatVolume(v));
        EXPECT_EQ(Config_Text(), want);
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        std::string le = {static_cast<char>(bits), static_cast<char>(bits >> 8),
                          static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
        EXPECT_EQ(Bin_Bytes(Players_SectionOffset(6), 4), le);
        Modal_Reset();
    }
}

// The program ends while the knob is still held: the volume it shows is written all the same.
TEST(OptionsDragTest, QuittingInTheMiddleOfADragKeepsTheVolume) {
    const Knob_Place k = Fx_Knob();
    int f = k.frame;
    std::string script = std::to_string(f) + " mouse_move " + std::to_string(k.x) + " " + std::to_string(k.y) +
                         "\n" + std::to_string(f + 1) + " mouse_down 1\n" + std::to_string(f + 2) + " mouse_move " +
                         std::to_string(k.x - 30) + " " + std::to_string(k.y) + "\n";
    Harness h(9, script);
    ASSERT_TRUE(h.booted);
    Modal_Reset();
    OptionsDialog_Open();
    const std::string before = Bin_Bytes(Players_SectionOffset(6), 4);
    h.Run(f + 4 - Harness_FramesPresented());
    EXPECT_EQ(Bin_Bytes(Players_SectionOffset(6), 4), before) << "nothing written yet while the knob is held";
    App_SaveOnQuit();
    float v = Player_FxVolume();
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    std::string le = {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
                      static_cast<char>(bits >> 24)};
    EXPECT_NE(le, before);
    EXPECT_EQ(Bin_Bytes(Players_SectionOffset(6), 4), le);
    Modal_Reset();
}

TEST_F(OptionsWindowTest, HintsSwitchMarksEveryHintAndBack) {
    int p = CurrentPlayer;
    Players.hints_off[p] = 0;
    Players.hint_flags[p * kPlayerHints + 4] = 0;
    Write_Count_Start();
    Click(OptionsDialog_Button(OPT_BTN_HINTS));
    Write_Count_Stop();
    EXPECT_EQ(g_writes["config.bin"], 1) << "the switch and the hint flags in one write";
    EXPECT_EQ(Players.hints_off[p], 1);
    for (int i = 0; i < kPlayerHints; ++i)
        EXPECT_EQ(Players.hint_flags[p * kPlayerHints + i] & 3, 3) << i;
    Input_OnKeyDown(VK_RETURN); // the hints-toggled box leads back to the options
    h.Run(2);
    Input_OnKeyUp(VK_RETURN);
    EXPECT_EQ(OptionsDialog_Button(OPT_BTN_HINTS)->caption, "enable hints");
    Click(OptionsDialog_Button(OPT_BTN_HINTS));
    EXPECT_EQ(Players.hints_off[p], 0);
    for (int i = 0; i < kPlayerHints; ++i)
        EXPECT_EQ(Players.hint_flags[p * kPlayerHints + i] & 3, 0) << i;
}

TEST_F(OptionsWindowTest, FullScreenButtonSwitchesTheWindowAndTheCheckBoxFollows) {
    int before = WindowedMode;
    EXPECT_EQ((OptionsDialog_Button(OPT_CHECK_FULLSCREEN)->states & BTN_CHECKED) != 0, before == 0);
    Click(OptionsDialog_Button(OPT_CHECK_FULLSCREEN)); // shows the state only
    EXPECT_EQ(WindowedMode, before);
    Click(OptionsDialog_Button(OPT_BTN_FULLSCREEN));
    EXPECT_EQ(WindowedMode, 1 - before);
    EXPECT_EQ((OptionsDialog_Button(OPT_CHECK_FULLSCREEN)->states & BTN_CHECKED) != 0, WindowedMode == 0);
    EXPECT_EQ(Config_Int(Config_GetValue(Config_Text(), "WINDOWED_MODE")), WindowedMode);
}
