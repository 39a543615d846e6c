/*
 * Tests chain movement on a straight 800-unit track with speed 0 and generation switched off. Each
 * test places its own pearls with Add_Pearl and drives segment building, pusher updates, the
 * roll-back queue or whole frames directly. The checks cover when a gap splits a segment, how fast
 * a split-off part falls back, and that followers keep contact distance. They also cover when
 * pushers are removed and how the roll-back queue stores and returns pearls. The last test instead
 * runs a fixture track with real generation until two waves merge.
 */
#include <gtest/gtest.h>
#include "tests/chain_test_support.h"

namespace {
class ChainMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Chain_Test_Reset();
        ASSERT_EQ(Parse_Text(Straight_Track(800, 0)), 1);
        path = &Paths.pool[0];
        // Only the pearls a test places are on the track; nothing is generated.
        path->states |= PATH_STATE_GEN_DONE; // the tests place their own pearls
    }
    Path* path = nullptr;
};
} // namespace

TEST_F(ChainMoveTest, SmallGapsJoinAndYoungGapsAreToleratedForThirtyTwoFrames) {
    struct Case {
        double gap;
        int tolerated_frames; // frames the gap stays inside one segment (-1: never splits)
    } cases[] = {{0.5, -1}, {1.5, 32}, {2.5, 0}};
    for (const Case& c : cases) {
        SetUp();
        Piece* q = Add_Pearl(PC_RED, 300);
        Piece* p = Add_Pearl(PC_RED, 300 - 28);
        path->Compute_Segments(); // touching: one segment
        Place_At(q, 300 + c.gap);
        int frames = 0;
        for (; frames < 40; ++frames) {
            Pieces_Pre_Frame();
            path->Compute_Segments();
            if (q->segm_id != p->segm_id) break;
        }
        if (c.tolerated_frames < 0) {
            EXPECT_EQ(frames, 40) << c.gap;
        } else {
            EXPECT_EQ(frames, c.tolerated_frames) << c.gap;
            // After the split the front part, q, rolls back towards p, which now leads its own
            // segment.
            EXPECT_EQ(q->segm_dir, SEGM_BACK);
            EXPECT_TRUE(p->state & PCS_LEADER);
        }
    }
}

TEST_F(ChainMoveTest, GapFallsBackFastOnlyWhenTheFacingColoursCanMatch) {
    struct Case {
        int front, back;
        bool slow;
    } cases[] = {{PC_RED, PC_RED, false},
                 {PC_RED, PC_BLUE, true},
                 {PC_JOKER, PC_BLUE, false},
                 {PC_BLUE, PC_JOKER, false},
                 {PC_GREEN, PC_PUSHER, false}};
    // Red/blue is the only case expected to fall back slowly. Matching colours, a joker on either
    // side, or a pusher facing the gap all fall back fast.
    for (const Case& c : cases) {
        SetUp();
        Piece* q = Add_Pearl(c.front, 500);
        Add_Pearl(c.back, 200);
        q->spd = 80;
        Chain_Sim_Frame();
        EXPECT_EQ(bool(q->state & PCS_SLOW), c.slow);
        Chain_Sim_Frame(); // the direction changed: rolling starts again from 0
        // At the 16 ms frame set by Chain_Test_Reset, FrameDt is 0.016, so the expected speed
        // after one frame from rest is 400 * 0.016 = 6.4.
        EXPECT_NEAR(q->spd, 400 * FrameDt, 1e-3);
        for (int f = 0; f < 100; ++f)
            Chain_Sim_Frame();
        // After 100 more frames the speed is expected to sit at its cap: 25 for the slow case, 200
        // otherwise.
        EXPECT_NEAR(q->spd, c.slow ? 25 : 200, 1e-3) << c.front << "/" << c.back;
    }
}

TEST_F(ChainMoveTest, FollowersStayOneContactBehindTheirLeader) {
    // The parsed track has two curved segments meeting at (400, 300) and becomes pool entry 1,
    // beside the fixture's straight track.
    ASSERT_EQ(Parse_Text("PATH PT COORD=0,300,8 BZ2=150,100 SPD=150 ENDPT PT COORD=400,300,8 BZ1=250,500 "
                         "BZ2=550,100 ENDPT PT COORD=800,300,8 BZ1=650,500 ENDPT BURST BALLS=3 ENDBURST "
                         "ENDPATH\r\n\r\n"),
              1);
    Paths.pool[1].states |= PATH_STATE_GEN_DONE;
    Piece* pcs[5];
    for (int i = 0; i < 5; ++i) {
        pcs[i] = Piece::Create_OnPath(PC_RED, 0, 300, 1);
        pcs[i]->burst_id = 0;
        // Five touching pearls: the head at arc 400, the tail at 288.
        Place_At(pcs[i], 400 - 28 * i);
    }
    for (int f = 0; f < 120; ++f)
        Chain_Sim_Frame();
    EXPECT_GT(Arc(pcs[0]), 550);
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_NEAR(pcs[i + 1]->Compute_Dist_On_Bezier(pcs[i], 0), 28, 0.1) << i;
}

TEST_F(ChainMoveTest, WaveCatchingItsPusherMergesAndRemovesThePusher) {
    Piece* a = Add_Pearl(PC_RED, 400, 0);
    Piece* b = Add_Pearl(PC_BLUE, 372, 0);
    Piece* pusher = Add_Pearl(PC_PUSHER, 344, 0);
    // a, b and the pusher sit 28 apart at 400, 372 and 344; c is only 14 behind the pusher.
    Piece* c = Add_Pearl(PC_GREEN, 330, 1); // overlaps the pusher: the next wave caught up
    int pusher_id = pusher->id;
    // The test expects the pusher to be destroyed, a and b to join wave 1, and b to link straight
    // to c.
    Pushers_Update();
    EXPECT_EQ(Id_To_Pc(pusher_id), nullptr);
    EXPECT_EQ(a->burst_id, 1);
    EXPECT_EQ(b->burst_id, 1);
    EXPECT_EQ(b->pc_next, c);
}

TEST_F(ChainMoveTest, PusherWithAGapBehindStaysAndALonePusherGoes) {
    Add_Pearl(PC_RED, 400, 0);
    Piece* kept = Add_Pearl(PC_PUSHER, 372, 0);
    // kept touches the red pearl 28 ahead of it, while lone is the only pearl of wave 1 and has
    // gaps on both sides.
    Piece* lone = Add_Pearl(PC_PUSHER, 200, 1);
    Add_Pearl(PC_GREEN, 100, 2);
    int kept_id = kept->id, lone_id = lone->id;
    Pushers_Update();
    EXPECT_NE(Id_To_Pc(kept_id), nullptr);
    EXPECT_EQ(Id_To_Pc(lone_id), nullptr);
}

TEST_F(ChainMoveTest, RollBackSendsTailPearlsIntoTheQueueOnePerFrame) {
    Piece* pcs[3];
    for (int i = 0; i < 3; ++i)
        pcs[i] = Add_Pearl(PC_RED, 70 - 28 * i);
    // Pearls start at 70, 42 and 14. With every pearl forced backwards each frame, the queue may
    // grow by at most one per frame, and after 40 frames all three are stored, tail first.
    int stored_after[40] = {};
    for (int f = 0; f < 40; ++f) {
        Pieces_Pre_Frame();
        path->Compute_Segments();
        for (Piece* pc = path->first_pc; pc; pc = pc->pc_next)
            pc->segm_dir = SEGM_BACK; // a roll-back runs
        path->Move_Pieces();
        stored_after[f] = Pieces.rev_count;
        if (f > 0) {
            EXPECT_LE(stored_after[f] - stored_after[f - 1], 1);
        }
    }
    EXPECT_EQ(Pieces.rev_count, 3);
    EXPECT_EQ(path->first_pc, nullptr);
    EXPECT_EQ(Pieces.rev_queue[0], pcs[2]); // the tail left first
}

// A pearl destroyed while it waits off the track (its explosion was already due) leaves the
// queue: the roll-back's end puts back only the living pearls, and the chain moves on.
TEST_F(ChainMoveTest, PearlDestroyedInTheRollBackQueueIsNeverPutBack) {
    Piece* a = Add_Pearl(PC_RED, 100);
    Piece* b = Add_Pearl(PC_BLUE, 72);
    Rev_Store(a);
    Rev_Store(b);
    ASSERT_EQ(Pieces.rev_count, 2);
    // Destroying a queued pearl is expected to take it out of the queue, leaving b at index 0.
    a->Destroy_Basic();
    EXPECT_EQ(Pieces.rev_count, 1);
    EXPECT_EQ(Pieces.rev_queue[0], b);
    // Releasing until the queue is empty puts b back as the only pearl of the track, still alive
    // and listed.
    Rev_Release();
    Rev_Release();
    EXPECT_EQ(Pieces.rev_count, 0);
    ASSERT_EQ(path->first_pc, b);
    EXPECT_EQ(path->last_pc, b);
    EXPECT_TRUE(b->alive && b->listed);
}

TEST_F(ChainMoveTest, FrozenBoardMovesOnlyPushedPearls) {
    Piece* pushed = Add_Pearl(PC_RED, 500);
    Piece* shot = Add_Pearl(PC_DUMMY, 472); // an inserting shot's place, touching the pearl ahead
    Piece* still = Add_Pearl(PC_BLUE, 200);
    const double pushed_at = Arc(pushed), shot_at = Arc(shot), still_at = Arc(still);
    // A pause count of -1 freezes the board. Only the pearl pushed by the touching shot moves; the
    // shot and the pearl at 200 keep their arc length over 30 frames.
    PcModPauseCnt = -1;
    Chain_Sim_Frame();
    EXPECT_TRUE(pushed->state & PCS_PUSHED);
    EXPECT_GT(Arc(pushed), pushed_at);
    for (int f = 0; f < 30; ++f)
        Chain_Sim_Frame();
    EXPECT_EQ(Arc(shot), shot_at);
    EXPECT_EQ(Arc(still), still_at);
}

TEST(ChainDemoTest, FasterWaveCatchesTheSlowerOneAndTheyMerge) {
    Chain_Test_Reset();
    for (int c = 0; c < 6; ++c)
        Color_Add(c, 100);
    // Pearls that reach the hole are destroyed at once.
    Chain_Hooks.Hole_Enter = [](Piece* pc) { pc->Destroy_Basic(); };
    ASSERT_TRUE(Path_File_Parse(ORBIVALE_FIXTURES "/paths/demo_path.txt", Path_File_Context{}));
    ASSERT_EQ(Paths.count, 1);
    bool merged = false;
    for (int f = 0; f < 900 && !merged; ++f) {
        Chain_Sim_Frame();
        for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
            merged = merged || (pc->id < 13 && pc->burst_id != 0); // a first-wave pearl joined a later wave
    }
    EXPECT_TRUE(merged);
}
