// Board carving: a shipped level's tracks carve the very board picture and bridges the
// generator shipped, encoded to the same bytes; the editor draws and saves its level's carved
// board, keeps the old picture while a drag goes on, opens a saved level on the pixels it was
// saved with and carves a missing or damaged board.png afresh with a log line; a tried level
// plays on its own carved board and bridges, mirrored as a shipped board is.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "carve/carve_board.h"
#include "chain/level_state.h"
#include "chain/path.h"
#include "content/embedded.h"
#include "content/level_file.h"
#include "content/manifest.h"
#include "content/path_file.h"
#include "content/text_int.h"
#include "editor/editor_files.h"
#include "editor/editor_screen.h"
#include "editor/editor_texts.h"
#include "editor/editor_ui.h"
#include "engine/gfx.h"
#include "engine/image_decode.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "gui/modal.h"
#include "play/level_run.h"
#include "play/trial_level.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/resource.h"
#include "tests/content_test_support.h"
#include "tests/editor_test_support.h"
#include "tests/harness.h"
#include "tools/contentgen/gen_write.h"

namespace {
// A picture as the generator encodes the manifest entry `name`.
std::vector<uint8_t> Encoded(const Carve_Picture& p, const std::string& name) {
    const Manifest_Entry* e = Manifest_Find(name);
    Gen_Canvas c(p.w, p.h);
    c.From_Argb(p.argb);
    std::vector<uint8_t> out;
    if (e && e->format == FMT_JPG) Gen_EncodeJpg(c, 90, out);
    if (e && e->format == FMT_PNG) Gen_EncodePng(c, e->alpha, out);
    return out;
}

Carve_Picture Carved(const Editor_Level& level) {
    Carve_Picture p;
    Carve_Board({level.settings.pack, level.settings.board, &level.paths}, p);
    return p;
}

std::vector<uint32_t> Flipped_X(const Carve_Picture& p) {
    std::vector<uint32_t> out = p.argb;
    for (int y = 0; y < p.h; ++y)
        std::reverse(out.begin() + size_t(y) * p.w, out.begin() + size_t(y + 1) * p.w);
    return out;
}

std::vector<uint32_t> Pixels(TImage* image) {
    return image && !image->frames.empty() ? image->frames[0].pixels : std::vector<uint32_t>();
}

bool Logged(const Harness& h, const std::string& line) {
    return std::find(h.log.begin(), h.log.end(), line) != h.log.end();
}

// The editor screen on `level`, refreshed.
void Edit(Harness& h, const Editor_Level& level) {
    Editor_Start(Editor_Screen_Session(), level);
    Modal_Reset(); // a first run's welcome box
    Screen_Set(SCREEN_EDITOR);
    Editor_Ui_Get().changed = true;
    h.Run(2);
}

void Ctrl_S(Harness& h) {
    Input_OnKeyDown(VK_LCONTROL);
    Input_OnKeyDown('S');
    h.Run(1);
    Input_OnKeyUp('S');
    Input_OnKeyUp(VK_LCONTROL);
    h.Run(1);
}
} // namespace

// Five boards, one of each pack's theme, among them a bridge, two tunnels and a two-track board:
// the picture and every element image carved from the tracks of the first level using the
// board, encoded as the generator encodes them, are the shipped files byte for byte.
TEST(CarveTest, AShippedLevelsTracksCarveTheGeneratorsBoardAndBridgesByteForByte) {
    Resource_Clear();
    Content_RegisterEmbedded();
    const int cases[][2] = {{0, 4}, {1, 7}, {2, 10}, {3, 5}, {4, 12}};
    for (const auto& c : cases) {
        int pack = c[0], board = c[1], level = Content_FirstLevelOfBoard(pack, board);
        ASSERT_GT(level, 0);
        std::string path = Content_Text(Manifest_PathName(pack, level));
        auto paths = std::make_unique<PathFile_Data>();
        Path_File_Read(reinterpret_cast<const uint8_t*>(path.data()), path.size(), "path", *paths);
        Carve_Input in{pack, board, paths.get()};
        Carve_Picture picture;
        Carve_Board(in, picture);
        std::string bg = Manifest_BoardBgName(pack, board);
        EXPECT_TRUE(Encoded(picture, bg) == Content_Bytes(bg)) << bg;
        for (int e = 1; e <= Manifest_BoardElemCount(pack, board); ++e) {
            std::string name = Manifest_BoardElemName(pack, board, e);
            Carve_Elem(in, e, picture);
            EXPECT_TRUE(Encoded(picture, name) == Content_Bytes(name)) << name;
        }
    }
    Resource_Clear();
}

// The editor draws the level's own carved board; Ctrl+S writes it as board.png beside the
// texts, and the level opened again shows the pixels read from that file, and plays on them.
TEST(CarveTest, TheEditorSavesItsCarvedBoardAndOpensTheLevelOnTheSamePixels) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    Edit(h, made->level);
    Carve_Picture carved = Carved(made->level);
    ASSERT_EQ(Pixels(Editor_Ui_Get().art.board), carved.argb) << "the board drawn is the carved one";
    std::vector<uint32_t> screen = h.Screen();
    ASSERT_EQ(screen.size(), carved.argb.size());
    EXPECT_EQ(screen[121 * 800 + 100], carved.argb[121 * 800 + 100]) << "the first track's rim";

    Editor_Ui_Get().name = "Carved";
    Ctrl_S(h);
    Decoded_Image png;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Paths_ReadFile(Editor_Level_Dir("Carved") + "/board.png", bytes, 1 << 24));
    ASSERT_TRUE(Image_Decode(bytes.data(), bytes.size(), "board.png", png));
    EXPECT_EQ(png.pixels, carved.argb);

    // Opened again, the level shows the picture its folder holds (a pixel of it is marked here,
    // so a fresh carve would differ) and P plays on it, mirrored as the level says.
    Carve_Picture marked{png.w, png.h, png.pixels};
    marked.argb[0] = 0xff123456u;
    ASSERT_TRUE(Gfx_EncodePng(marked.argb.data(), 800, 600, bytes, png.comment));
    ASSERT_TRUE(Paths_WriteAtomic(Editor_Level_Dir("Carved") + "/board.png", bytes.data(), bytes.size()));
    std::string message;
    ASSERT_TRUE(Editor_Screen_Open("Carved", message)) << message;
    h.Run(2);
    EXPECT_EQ(Pixels(Editor_Ui_Get().art.board), marked.argb);
    Input_OnKeyDown('P');
    h.Run(1);
    Input_OnKeyUp('P');
    h.Run(2);
    ASSERT_EQ(Trial_Active(), 1);
    EXPECT_EQ(Pixels(Board_Image()), Flipped_X(marked));
    Trial_Cancel();
}

// A board.png the game can't use (missing, damaged, of another size, or carved from tracks the
// level no longer has) is never shown: the level opens on a fresh carve of its tracks and the
// log says which file and why.
TEST(CarveTest, AMissingOrDamagedBoardPictureIsCarvedAfreshWithALogLine) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    std::string message;
    ASSERT_TRUE(Editor_Save(made->level, "Damaged", message)) << message;
    Carve_Picture carved = Carved(made->level), small{4, 3, std::vector<uint32_t>(12, 0xff336699u)};
    std::vector<uint8_t> good, tiny, other;
    ASSERT_TRUE(Gfx_EncodePng(carved.argb.data(), carved.w, carved.h, good));
    ASSERT_TRUE(Gfx_EncodePng(small.argb.data(), small.w, small.h, tiny));
    ASSERT_TRUE(
        Gfx_EncodePng(carved.argb.data(), carved.w, carved.h, other, "carved from tracks 0123456789abcdef"));
    const struct {
        std::string bytes; // "" : no file
        const char* why;
    } cases[] = {
        {"", "No such file or directory"},
        {"not a picture at all", "damaged"},
        {std::string(good.begin(), good.begin() + good.size() / 2), "damaged"},
        {std::string(tiny.begin(), tiny.end()), "4 x 3 pixels"},
        {std::string(other.begin(), other.end()), "carved from other tracks"},
    };
    std::string file = Editor_Level_Dir("Damaged") + "/board.png";
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        if (!c.bytes.empty()) std::ofstream(file, std::ios::binary) << c.bytes;
        Editor_Art_Adopt(Editor_Ui_Get().art, made->level, small); // a picture it must not keep
        h.log.clear();
        ASSERT_TRUE(Editor_Screen_Open("Damaged", message)) << message;
        Screen_Set(SCREEN_EDITOR);
        h.Run(2);
        EXPECT_TRUE(Logged(h, std::string("levels/Damaged/board.png can't be used (") + c.why +
                                  "): the board is carved from the tracks"))
            << c.why;
        EXPECT_EQ(Pixels(Editor_Ui_Get().art.board), carved.argb) << c.why;
    }
}

// While a point is dragged the board keeps the picture the drag started on; when the drag ends
// the board is carved again for the moved track.
TEST(CarveTest, ADragKeepsTheOldPictureAndTheBoardIsCarvedWhenItEnds) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    Edit(h, made->level);
    std::vector<uint32_t> before = Pixels(Editor_Ui_Get().art.board);
    const PathFile_Point& p = Editor_Screen_Session().level.paths.tracks[0].pts[5];
    ASSERT_EQ(p.x, 600);
    ASSERT_EQ(p.y, 400);
    Input_OnMouseMove(p.x, p.y);
    h.Run(1);
    Input_OnMouseButton(1, true);
    h.Run(1);
    for (int i = 1; i <= 4; ++i) {
        Input_OnMouseMove(600 + 5 * i, 400 + 10 * i);
        h.Run(1);
        EXPECT_EQ(Pixels(Editor_Ui_Get().art.board), before) << "move " << i;
    }
    Input_OnMouseButton(1, false);
    h.Run(2);
    ASSERT_EQ(Editor_Screen_Session().level.paths.tracks[0].pts[5].y, 440);
    EXPECT_EQ(Pixels(Editor_Ui_Get().art.board), Carved(Editor_Screen_Session().level).argb);
    EXPECT_NE(Pixels(Editor_Ui_Get().art.board), before);
}

// A level tried from its texts alone (as the rating tries it) is carved from them: the board
// and its bridge are its own, flipped for its MIRRORED_X as a shipped board's are.
TEST(CarveTest, ATriedLevelPlaysOnItsOwnCarvedBoardAndBridgeMirrored) {
    Harness h;
    ASSERT_TRUE(h.booted);
    auto made = Editor_Test_TwoTracks();
    ASSERT_EQ(made->level.settings.mirror, MIRROR_X);
    std::string level_text, path_text;
    Editor_Write_Texts(made->level, level_text, path_text);
    Trial_Start(level_text, path_text, made->level.settings.pack);
    h.Run(3);
    ASSERT_EQ(Trial_Active(), 1);
    EXPECT_EQ(Pixels(Board_Image()), Flipped_X(Carved(made->level)));
    Carve_Picture bridge;
    Carve_Elem({made->level.settings.pack, made->level.settings.board, &made->level.paths}, 1, bridge);
    ASSERT_EQ(Paths.pool[0].GElems_Count, 1);
    EXPECT_EQ(Pixels(Paths.pool[0].GElems[0].img), Flipped_X(bridge));
    EXPECT_EQ(Paths.pool[0].GElems[0].x, 800 - 330 - CARVE_ELEM_W);
    Trial_Cancel();
}
