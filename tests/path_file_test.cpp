/*
 * Tests the track-file reader: Text_ToInt reads numbers, Token_Next splits words, and Parse_Text
 * or Path_File_Parse turns each PATH…ENDPATH block into an entry of Paths.pool with its points,
 * bursts, marks and board elements. Each fixture test starts from Chain_Test_Reset and captures
 * log lines, so Logged can look for a message in g_log. The cases cover mirroring, values carried
 * from one entry to the next, tracks that are rejected with a log line, the limit of 16 tracks,
 * clamping of extreme numbers, and a short simulation on a clamped track that checks no pearl
 * leaves it.
 */
#include <gtest/gtest.h>
#include "tests/log_capture.h"
#include <cmath>
#include <string>
#include <vector>
#include "content/text_int.h"
#include "engine/gfx.h"
#include "shell/resource.h"
#include "tests/chain_test_support.h"

namespace {

class PathFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Chain_Test_Reset();
        Log_Capture_Start();
    }
    void TearDown() override { Log_Capture_Stop(); }
    // True when any captured log line contains part, so a test can match a fragment without
    // knowing the rest of the message.
    bool Logged(const std::string& part) const {
        for (const auto& l : g_log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Two points 100 units apart, each with a control point; the smallest body that passes the
// two-point check. Most tests append a BURST to it.
const char* kTwoPoints = "PT: COORD=0,0,8 BZ2=10,0 ENDPT PT: COORD=100,0,8 BZ1=90,0 ENDPT ";

// Wraps a body in the PATH/ENDPATH lines with CRLF endings and a blank line after, so ENDPATH is
// followed by a separator and more text.
std::string Track(const std::string& body) {
    return "PATH:\r\n" + body + "\r\nENDPATH\r\n\r\n";
}
} // namespace

// "$" reads hex and "%" reads binary, so "$1f" is 31 and "%101" is 5; reading stops at the first
// digit the base cannot use, so "%102" reads "10" as 2 and "3S5000" reads 3. Values past the int
// range saturate at INT_MAX or INT_MIN, and text with no digits gives 0.
TEST(PathNumberTest, ReadsLeadingDigitsInThreeBases) {
    struct Case {
        const char* text;
        int want;
    } cases[] = {{"400", 400},
                 {"-54", -54},
                 {"+7", 7},
                 {"$1f", 31},
                 {"$FF", 255},
                 {"%101", 5},
                 {"10s", 10},
                 {"3S5000", 3},
                 {"abc", 0},
                 {"\t12", 12},
                 {"%102", 2},
                 {"", 0},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Text_ToInt(c.text, std::string(c.text).size()), c.want) << c.text;
}

// A token counts only when a separator follows it and at least one more character follows that;
// the "2" at the very end and the final "ENDPATH\n" both give a length of 0.
TEST(PathTokenTest, TokenNeedsASeparatorAndOneMoreCharacter) {
    std::string s = "PT: COORD=1 ,2";
    Path_Token t = Token_Next(s.data(), s.size(), 0);
    EXPECT_EQ(s.substr(t.start, t.len), "PT");
    t = Token_Next(s.data(), s.size(), t.start + t.len);
    EXPECT_EQ(s.substr(t.start, t.len), "COORD");
    t = Token_Next(s.data(), s.size(), t.start + t.len);
    EXPECT_EQ(s.substr(t.start, t.len), "1");
    EXPECT_EQ(Token_Next(s.data(), s.size(), t.start + t.len).len, 0u); // "2" has no separator after it
    std::string end = "ENDPATH\n";
    EXPECT_EQ(Token_Next(end.data(), end.size(), 0).len, 0u); // separator is the last character
}

TEST_F(PathFileTest, PointIsReadAndMirrored) {
    const std::string text = Track(
        "PT: COORD=209,-54,8 BZ1=0,0 BZ2=189,41 SPD=400 ENDPT\r\nPT: COORD=301,170 ,8 BZ1=250,100 ENDPT\r\n"
        "BURST: BALLS=5 ENDBURST");
    // X mirroring reflects about 800, so 209 becomes 800-209=591, the control point 189 becomes
    // 611 and 301 becomes 499; y values do not change.
    for (int mirror : {0, MIRROR_X}) {
        Chain_Test_Reset();
        ASSERT_EQ(Parse_Text(text, mirror), 1);
        const PPoint& p = Paths.pool[0].pts[0];
        EXPECT_EQ(p.x, mirror ? 591 : 209);
        EXPECT_EQ(p.y, -54);
        EXPECT_EQ(p.z, 8);
        EXPECT_EQ(p.bz2_x, mirror ? 611 : 189);
        EXPECT_EQ(p.bz2_y, 41);
        EXPECT_EQ(p.speed, 400);
        const PPoint& q = Paths.pool[0].pts[1]; // space before the comma
        EXPECT_EQ(q.x, mirror ? 499 : 301);
        EXPECT_EQ(q.y, 170);
        EXPECT_EQ(q.z, 8);
        // The second point has no SPD, so it keeps the 400 from the first point.
        EXPECT_EQ(q.speed, 400); // SPD persists
    }
    // Y mirroring reflects about 600: y -54 becomes 600-(-54)=654, and the control point's 41
    // becomes 559.
    Chain_Test_Reset();
    ASSERT_EQ(Parse_Text(text, MIRROR_Y), 1);
    EXPECT_EQ(Paths.pool[0].pts[0].y, 654);
    EXPECT_EQ(Paths.pool[0].pts[0].bz2_y, 559);
}

TEST_F(PathFileTest, BurstValuesPersistExceptDelayAndMinPieces) {
    ASSERT_EQ(Parse_Text(Track(std::string(kTwoPoints) +
                               "BURST: BALLS=21 DELAY=8000 MIN_PIECES=5 ENDBURST BURST: BALLS=16 DELAY=30000 "
                               "ENDBURST BURST: DELAY=3S5000 ENDBURST")),
              1);
    const Path& p = Paths.pool[0];
    ASSERT_EQ(p.bursts_count, 3);
    // The first burst's MIN_PIECES=5 shows up in delay_pc. The second burst sets no MIN_PIECES, so
    // delay_pc goes back to 0 rather than carrying over.
    EXPECT_EQ(p.bursts[0].delay_pc, 5);
    EXPECT_EQ(p.bursts[1].pieces_count, 16);
    EXPECT_EQ(p.bursts[1].delay_pc, 0);
    EXPECT_EQ(p.bursts[2].pieces_count, 16); // BALLS keeps its last value
    // DELAY=3S5000 reads only its leading "3" into delay_after.
    EXPECT_EQ(p.bursts[2].delay_after, 3);
    // The track starts at its first burst, with that burst's 21 pieces still to come.
    EXPECT_EQ(p.burst_crt, 0);
    EXPECT_EQ(p.burst_pieces_left, 21);
}

TEST_F(PathFileTest, MarksDefaultFromTheEndOrFollowTheMarkedPoint) {
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "PT COORD=" + std::to_string(i * 50) + ",10,8 ENDPT ";
    ten += "BURST BALLS=3 ENDBURST";
    // These points use "PT" with no colon; a space works just as well as the separator. With ten
    // unmarked points the end zone falls on point 4 and the alarm on point 7.
    ASSERT_EQ(Parse_Text(Track(ten)), 1);
    EXPECT_EQ(Paths.pool[0].pt_end_zone, 4);
    EXPECT_EQ(Paths.pool[0].alarm_pt, 7);
    Chain_Test_Reset();
    ASSERT_EQ(
        Parse_Text(Track("PT COORD=0,0,8 ENDPT PT COORD=10,0,8 END_ZONE ENDPT PT COORD=20,0,8 ALARM ENDPT "
                         "PT COORD=30,0,8 ENDPT BURST BALLS=3 ENDBURST")),
        1);
    // Explicit END_ZONE and ALARM words on points 1 and 2 replace the defaults.
    EXPECT_EQ(Paths.pool[0].pt_end_zone, 1);
    EXPECT_EQ(Paths.pool[0].alarm_pt, 2);
}

TEST_F(PathFileTest, BrokenTracksAreDroppedWithALogLine) {
    struct Case {
        std::string text;
        const char* log;
    } cases[] = {
        {Track("PT COORD=0,0,8 ENDPT BURST BALLS=3 ENDBURST"), "fewer than two points"},
        {Track(kTwoPoints), "no BURST"},
        {"PATH " + std::string(kTwoPoints) + "BURST BALLS=3 ENDBURST\r\n\r\n", "no ENDPATH"},
        {"PATH " + std::string(kTwoPoints) + "BURST BALLS=3 ENDBURST ENDPATH",
         "no ENDPATH"}, // nothing after it
    };
    for (const Case& c : cases) {
        Chain_Test_Reset();
        g_log.clear();
        EXPECT_EQ(Parse_Text(c.text), 0) << c.log;
        EXPECT_EQ(Paths.count, 0);
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

// Seventeen valid tracks: the first 16 are kept, the last is dropped, and a log line records it.
TEST_F(PathFileTest, SeventeenthTrackIsIgnoredAndTheOthersRun) {
    std::string text;
    for (int i = 0; i < 17; ++i)
        text += Track(std::string(kTwoPoints) + "BURST BALLS=3 ENDBURST");
    EXPECT_EQ(Parse_Text(text), 16);
    EXPECT_EQ(Paths.count, 16);
    EXPECT_TRUE(Logged("more than 16 tracks"));
}

TEST_F(PathFileTest, MissingFileLogsItsName) {
    EXPECT_FALSE(Path_File_Parse("/nonexistent/path_001.txt", Path_File_Context{}));
    EXPECT_TRUE(Logged("Failed opening path file: /nonexistent/path_001.txt"));
    EXPECT_EQ(Paths.count, 0);
}

TEST_F(PathFileTest, BoardElementsAreMovedWhenMirroredAndLinkedIntoTheirLayer) {
    // Kept static so the capture-less hook lambda can add to it.
    static std::vector<std::string> asked;
    asked.clear();
    Chain_Hooks.Load_Elem_Image = [](const std::string& path, int) -> TImage* {
        asked.push_back(path);
        TImage* img = new TImage; // the track owns it: the next reset frees it
        img->width = 100;
        img->height = 50;
        return img;
    };
    BoardId = 4;
    Path_File_Context ctx;
    // With both mirrors the element's size is subtracted as well as its corner being reflected: x
    // 120 with width 100 becomes 800-120-100=580, and y 200 with height 50 becomes 600-200-50=350.
    ctx.mirror = MIRROR_X | MIRROR_Y;
    ctx.board_id = 4;
    ctx.pack_folder = "Neutral";
    std::string text = Track(std::string(kTwoPoints) +
                             "BURST BALLS=3 ENDBURST GRAPHIC_ELEM: COORD=120,200,16 IMG_FILE=1 ENDGE "
                             "GRAPHIC_ELEM: IMG_FILE=12 ENDGE");
    ASSERT_EQ(Path_File_Parse_Text(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "t", ctx), 1);
    const Path& p = Paths.pool[0];
    ASSERT_EQ(p.GElems_Count, 2);
    EXPECT_EQ(p.GElems[0].x, 800 - 120 - 100);
    EXPECT_EQ(p.GElems[0].y, 600 - 200 - 50);
    EXPECT_EQ(p.GElems[1].z, 16);             // the element's COORD persists
    EXPECT_EQ(ZList.first[16], &p.GElems[1]); // the later one is drawn on top
    ASSERT_EQ(asked.size(), 2u);
    // Image names are built from the pack folder, board_id in two digits and IMG_FILE in two
    // digits, so IMG_FILE=1 gives elem_01.
    EXPECT_EQ(asked[0], Asset_Path(".\\Images\\Boards\\Neutral\\board_04\\board_04_elem_01.png"));
    EXPECT_EQ(asked[1], Asset_Path(".\\Images\\Boards\\Neutral\\board_04\\board_04_elem_12.png"));
    Chain_Reset(); // frees the images and empties the layers
}

// Each value sits past a range limit: layer 500 and -4, speed -300 and 99999999, coordinates near
// ±10^11 and a hex control point.
TEST_F(PathFileTest, HugeAndNegativeNumbersLoadAndRunWithoutHarm) {
    ASSERT_EQ(Parse_Text(Track("PT COORD=5,5,500 BZ1=5,5 BZ2=5,5 SPD=-300 ENDPT PT COORD=5,5,-4 SPD=99999999 "
                               "ENDPT PT COORD=99999999999,-99999999999,8 BZ1=$7FFFFFFF,-5 ENDPT "
                               "BURST BALLS=-3 DELAY=-100 MIN_PIECES=-2 ENDBURST")),
              1);
    const Path& p = Paths.pool[0];
    // Layers, speeds and coordinates are clamped to their ranges; a wave has at least one
    // pearl and never waits a negative time.
    EXPECT_EQ(p.pts[0].z, 31);
    EXPECT_EQ(p.pts[1].z, 0);
    EXPECT_EQ(p.pts[0].speed, 0);
    EXPECT_EQ(p.pts[1].speed, 100000);
    EXPECT_EQ(p.pts[2].x, 100000);
    EXPECT_EQ(p.pts[2].y, -100000);
    EXPECT_EQ(p.pts[2].bz1_x, 100000);
    EXPECT_EQ(p.pts[2].bz1_y, -5);
    EXPECT_EQ(p.bursts[0].pieces_count, 1);
    EXPECT_EQ(p.bursts[0].delay_after, 0);
    // Points 0 and 1 both sit at (5,5), so the segment between them has zero length. The loop
    // below checks that this does not make any position infinite or NaN.
    EXPECT_EQ(p.Seg_Length(0), 0.0); // a zero-length segment
    EXPECT_TRUE(Logged("BALLS=-3 read as 1"));
    EXPECT_TRUE(Logged("out-of-range numbers were clamped"));
    // The track plays: waves come (lone pushers that go at once) and nothing leaves the
    // clamped curve.
    for (int c = 0; c < 6; ++c)
        Color_Add(c, 100);
    WinPoints = WinPointsStart = 1000; // the gauge is not full: waves keep coming
    for (int i = 0; i < 300; ++i) {
        Chain_Sim_Frame();
        for (const Piece* pc = Pieces.list_first; pc; pc = pc->list_next) {
            ASSERT_TRUE(std::isfinite(pc->x) && std::isfinite(pc->y)) << "frame " << i;
            ASSERT_LE(std::fabs(pc->x), 100000.0f) << "frame " << i;
            ASSERT_LE(std::fabs(pc->y), 100000.0f) << "frame " << i;
        }
    }
    // The id counter moved past 0, so at least one pearl was created on the clamped track.
    EXPECT_GT(Pieces.next_piece_id, 0);
}
