/*
 * Tests how tracks generate pearls wave by wave. Each test resets the chain state, registers six
 * colours and loads a straight track built from wave text. It then either runs whole frames or
 * calls Generate_Piece directly. Frame() runs the pre-frame step, generation on every track,
 * segment building and movement in that order. One_Pearl makes a single pearl, reads its colour
 * and modifier kind, and destroys it so the board stays empty for the next call.
 */
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include "tests/chain_test_support.h"

namespace {
class GenerateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Chain_Test_Reset();
        for (int c = 0; c < 6; ++c)
            Color_Add(c, 100);
    }
    Path& Load(const std::string& bursts, int spd = 300) {
        // The text must give exactly one parsed track. The newest pool entry is returned, so two
        // Loads in one test give two separate tracks.
        EXPECT_EQ(Parse_Text(Straight_Track(4000, spd, bursts)), 1);
        return Paths.pool[Paths.count - 1];
    }
    // One frame without the pusher check, so every generated pearl stays to be looked at.
    void Frame() {
        Pieces_Pre_Frame();
        for (int i = 0; i < Paths.count; ++i)
            Paths.pool[i].Generate_Piece();
        Paths_Compute_Segments();
        Paths_Move();
    }
    // Generates one pearl on an otherwise empty board and returns its colour and modifier kind.
    std::pair<int, int> One_Pearl(Path& path) {
        // A pearl was made only if the id counter moved; {-1, -1} then marks that none came.
        int before = Pieces.next_piece_id;
        path.Generate_Piece();
        if (Pieces.next_piece_id == before) return {-1, -1};
        Piece* pc = path.last_pc;
        std::pair<int, int> r{pc->color, pc->mod0_id};
        // Destroying the pearl keeps the board empty, so each call differs only by the state the
        // track keeps between pearls.
        pc->Destroy_Basic();
        return r;
    }
};
} // namespace

TEST_F(GenerateTest, WavesEndWithAPusherAndTheLastWaveRepeats) {
    Load("BURST BALLS=21 DELAY=500 ENDBURST BURST BALLS=1 DELAY=200 ENDBURST BURST BALLS=4 DELAY=100 "
         "ENDBURST");
    // The map keeps every id once seen, so pearls that later leave the board still count.
    std::map<int, std::pair<int, int>> seen; // id -> colour, burst
    for (int f = 0; f < 600; ++f) {
        Frame();
        for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
            seen[pc->id] = {pc->color, pc->burst_id};
    }
    // Pearls by id, wave after wave: ordinary colours, then one pusher. A one-pearl wave is a
    // lone pusher; the last wave repeats.
    const int sizes[] = {21, 1, 4, 4, 4};
    int id = 0;
    // Ids follow creation order. Wave 0 is ids 0–20 and the lone pusher is id 21. Ids 22–25, 26–29
    // and 30–33 are the 4-pearl wave issued three times, under burst ids 2, 3 and 4.
    for (int wave = 0; wave < 5; ++wave) {
        for (int k = 0; k < sizes[wave]; ++k, ++id) {
            ASSERT_EQ(seen.count(id), 1u) << "pearl " << id << " never came";
            EXPECT_EQ(seen[id].second, wave) << id;
            if (k == sizes[wave] - 1) {
                EXPECT_EQ(seen[id].first, PC_PUSHER) << id;
            } else {
                EXPECT_LT(seen[id].first, 6) << id;
            }
        }
    }
}

TEST_F(GenerateTest, PearlsOfAWaveStartOneContactBehindTheOneAhead) {
    Load("BURST BALLS=5 ENDBURST");
    for (int f = 0; f < 60; ++f)
        Frame();
    Path& p = Paths.pool[0];
    ASSERT_EQ(p.bursts_count, 1);
    // Only neighbours of the same wave are measured; 28 is the distance between touching pearls.
    for (Piece* pc = p.first_pc; pc && pc->pc_next; pc = pc->pc_next) {
        if (pc->burst_id == pc->pc_next->burst_id) {
            EXPECT_NEAR(pc->pc_next->Compute_Dist_On_Bezier(pc, 0), 28, 0.7); // two samples of 1/3 unit
        }
    }
}

TEST_F(GenerateTest, MinPiecesEndsTheWaitEarly) {
    // MIN_PIECES=5 should cut the 100000 wait short once five pearls of the first wave remain.
    // MIN_PIECES=0 must leave the wait running.
    for (int min_pieces : {5, 0}) {
        SetUp();
        Path& p = Load("BURST BALLS=6 DELAY=100000 MIN_PIECES=" + std::to_string(min_pieces) +
                       " ENDBURST BURST BALLS=3 ENDBURST");
        // Runs until the track has issued all six pearls of wave 0 and is waiting for wave 1.
        for (int f = 0; f < 1000 && p.burst_id == 0; ++f)
            Frame();
        for (int f = 0; f < 10; ++f)
            Frame(); // the pusher rolls clear of the start
        EXPECT_GT(p.burst_delay_cnt, 90000);
        // The wave's six pearls, pusher included, drop to five.
        p.first_pc->Destroy_Basic(); // five of the wave left
        int created = Pieces.next_piece_id;
        Frame();
        EXPECT_EQ(Pieces.next_piece_id, created); // this frame is not ready yet
        Frame();
        if (min_pieces) {
            EXPECT_EQ(Pieces.next_piece_id, created + 1);
            // The new pearl opens the second wave.
            EXPECT_EQ(p.last_pc->burst_id, 1);
        } else {
            EXPECT_EQ(Pieces.next_piece_id, created);
            EXPECT_GT(p.burst_delay_cnt, 90000);
        }
    }
}

TEST_F(GenerateTest, EmptyBoardSkipsTheWaitOfEveryTrack) {
    Path& a = Load("BURST BALLS=2 DELAY=100000 ENDBURST");
    Path& b = Load("BURST BALLS=2 DELAY=100000 ENDBURST");
    for (int f = 0; f < 40; ++f)
        Frame();
    ASSERT_GT(a.burst_delay_cnt, 0);
    ASSERT_GT(b.burst_delay_cnt, 0);
    while (Pieces.list_first)
        Pieces.list_first->Destroy_Basic();
    // A pending pause count is set to show that an empty board clears it. Both tracks are expected
    // to skip their 100000 wait and give a pearl at once.
    PcModPauseCnt = 3000;
    a.Generate_Piece();
    b.Generate_Piece();
    EXPECT_EQ(PcModPauseCnt, 0);
    EXPECT_NE(a.last_pc, nullptr);
    EXPECT_NE(b.last_pc, nullptr);
}

TEST_F(GenerateTest, FullGaugeStopsAtTheNextWaveBoundaryOnly) {
    Path& p = Load("BURST BALLS=4 ENDBURST");
    Frame();
    ASSERT_EQ(Pieces.next_piece_id, 1);
    // After one frame, one pearl of the wave is out. With WinPoints at zero the test expects the
    // wave to complete (ids 0 to 3), no further wave to start, and the track to be flagged as
    // done.
    WinPoints = 0;
    for (int f = 0; f < 200; ++f)
        Frame();
    EXPECT_EQ(Pieces.next_piece_id, 4); // the begun wave is finished
    EXPECT_TRUE(p.states & PATH_STATE_GEN_DONE);
}

TEST_F(GenerateTest, JokerChanceIsBelowTheSetting) {
    // A million-pearl wave keeps every One_Pearl call away from a wave's end, where the pusher
    // would come.
    Path& p = Load("BURST BALLS=1000000 ENDBURST");
    for (int setting : {5, 1}) {
        JokerOnPath = setting;
        int jokers = 0;
        for (int i = 0; i < 10000; ++i)
            jokers += One_Pearl(p).first == PC_JOKER;
        if (setting == 5) {
            // The bounds bracket 400 of 10000, one percentage point below the setting; a setting
            // of 1 then gives no joker.
            EXPECT_GT(jokers, 300); // 4 %
            EXPECT_LT(jokers, 500);
        } else {
            EXPECT_EQ(jokers, 0);
        }
    }
}

TEST_F(GenerateTest, ModifiersKeepThreePearlsApart) {
    Path& p = Load("BURST BALLS=1000000 ENDBURST");
    // A percent of 1000 makes kind 2 come whenever it may. The expected pattern 2, -1, -1, -1, 2,
    // … shows three plain pearls after each modifier.
    PcModTypes[2].percent = 1000;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(One_Pearl(p).second, i % 4 == 0 ? 2 : -1) << i;
}

TEST_F(GenerateTest, TutorialForcesItsKindOnTheFirstWaveOnly) {
    Path& p = Load("BURST BALLS=6 ENDBURST BURST BALLS=6 ENDBURST");
    // Indexes 0–5 are the first wave and 6–11 the second. The forced kind 3 lands on index 4, so
    // indexes 5, 6 and 7 stay plain and index 8 is the first to take kind 0.
    PcModForced1 = 3;
    PcModTypes[0].percent = 1000; // skipped on the first wave
    int kinds[12];
    for (int& k : kinds)
        k = One_Pearl(p).second;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kinds[i], i == 4 ? 3 : -1) << i; // second-to-last pearl
    EXPECT_EQ(kinds[8], 0); // the second wave uses the level's chances (after the three-pearl gap)
}

TEST_F(GenerateTest, RolledBackPearlsReturnLastOutFirstIn) {
    Path& p = Load("BURST BALLS=10 ENDBURST");
    Piece* a = Add_Pearl(PC_RED, 300);
    Piece* b = Add_Pearl(PC_GREEN, 200);
    Piece* c = Add_Pearl(PC_BLUE, 100);
    // The pearls are stored tail first (c, b, a), so a is the last into the queue and the track is
    // left empty.
    for (Piece* pc : {c, b, a})
        Rev_Store(pc);
    EXPECT_EQ(p.first_pc, nullptr);
    // While the reverse count runs, generation is expected to take nothing out of the queue.
    PcModReverseCnt = 100;
    p.Generate_Piece();
    EXPECT_EQ(Pieces.rev_count, 3);
    PcModReverseCnt = 0;
    int created = Pieces.next_piece_id;
    // With the count back at zero, each call hands back a queued pearl instead of creating one, a
    // first. Each pearl is placed at the start of the first segment, and the id counter does not
    // move.
    for (Piece* want : {a, b, c}) {
        p.Generate_Piece();
        EXPECT_EQ(p.last_pc, want);
        EXPECT_EQ(want->pt_crt, 1);
        EXPECT_EQ(want->bz_dist, 0.0);
    }
    EXPECT_EQ(Pieces.next_piece_id, created);
    EXPECT_EQ(p.first_pc, a);
}
