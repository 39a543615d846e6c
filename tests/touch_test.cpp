// Touch input through scripted finger events: a tap fires at the tapped point, a drag turns
// the gun, a second finger neither fires nor steers, bad contacts are clamped or ignored, the
// point pool caps the fingers, and the manager's point list keeps fingers and mouse points.
// (The built-in player's win by taps is with the other hands in desktop_test.cpp.)
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include "chain/piece.h"
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "play/gun.h"
#include "chain/level_values.h"
#include "play/pointer.h"
#include "play/pointer_touch.h"
#include "shell/app_state.h"
#include "shell/players.h"
#include "tests/harness.h"
#include "touch/multi_touch.h"

namespace {
constexpr double kDeg = 180.0 / M_PI;

// What a scripted run of level 1 did with the gun.
struct Gun_Run {
    int shots = 0;                  // pearls seen leaving the gun
    double first_shot_angle = 1000; // heading of the first shot, degrees
    float gun_angle = 0;            // barrel at the end
    int ptr_x = 0, ptr_y = 0;       // pointer at the end
};

double Angle_To(double x, double y) {
    return std::atan2(y - GunY, x - GunX) * kDeg;
}

// Level 1 with its ready box closed by a key that does nothing in the game (A), then the
// script's touches.
Gun_Run Play_Level1(const std::string& script, int frames) {
    Harness h(3, "5 key 65\n" + script);
    Players.hints_off[CurrentPlayer] = 1; // a player past the tutorial: the ready box comes first
    h.StartLevel(1);
    Gun_Run run;
    std::set<int> flying;
    for (int f = 0; f < frames; ++f) {
        h.Run(1);
        for (const Piece* pc = Pieces.list_first; pc; pc = pc->list_next) {
            if (pc->move_state != 1 || !flying.insert(pc->id).second) continue;
            if (run.shots++ == 0) run.first_shot_angle = pc->angle;
        }
    }
    run.gun_angle = Gun.angle;
    run.ptr_x = PtrX;
    run.ptr_y = PtrY;
    return run;
}

double Turn(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}
} // namespace

TEST(TouchTest, ATapFiresOneShotAtTheTappedPointAndThePointerStaysThere) {
    // Lifted a frame later, or within the same frame (a tap shorter than a frame).
    for (const char* up_frame : {"61", "60"}) {
        Gun_Run run =
            Play_Level1("60 touch_down 1 250 60\n" + std::string(up_frame) + " touch_up 1 250 60\n", 90);
        EXPECT_EQ(run.shots, 1) << up_frame;
        EXPECT_LT(Turn(run.first_shot_angle, Angle_To(250, 60)), 1.0) << up_frame;
        EXPECT_EQ(run.ptr_x, 250);
        EXPECT_EQ(run.ptr_y, 60);
    }
}

TEST(TouchTest, ADragTurnsTheGunWithoutFiringAgain) {
    std::string script = "60 touch_down 1 150 80\n";
    for (int i = 1; i <= 10; ++i)
        script += std::to_string(60 + i) + " touch_move 1 " + std::to_string(150 + 45 * i) + " 80\n";
    Gun_Run run = Play_Level1(script, 90); // the finger stays down
    EXPECT_EQ(run.shots, 1);
    EXPECT_LT(Turn(run.first_shot_angle, Angle_To(150, 80)), 1.0);
    EXPECT_LT(Turn(run.gun_angle, Angle_To(600, 80)), 0.5);
    EXPECT_EQ(run.ptr_x, 600);
}

TEST(TouchTest, ASecondFingerNeitherFiresNorSteersEvenAfterTheFirstLifts) {
    Gun_Run run = Play_Level1("60 touch_down 1 200 70\n"
                              "80 touch_down 2 600 70\n82 touch_move 2 620 90\n"
                              "90 touch_up 1 200 70\n"
                              "95 touch_move 2 640 70\n100 touch_up 2 640 70\n",
                              120);
    EXPECT_EQ(run.shots, 1);
    EXPECT_EQ(run.ptr_x, 200);
    EXPECT_LT(Turn(run.gun_angle, Angle_To(200, 70)), 0.5);
}

TEST(TouchTest, OutOfScreenPositionsAreClampedAndBadContactsIgnored) {
    struct Case {
        const char* script;
        int contacts;     // finger points after the frame
        int touching;     // the pointer's finger presses
        int ptr_x, ptr_y; // pointer after the frame (-1: not checked)
        const char* log;  // a line the touch manager wrote ("" none)
    } cases[] = {
        {"10 touch_down 1 -500 99999999", 1, 1, 0, 599,
         "touch input outside the screen clamped: contact 1 at -500,100000"},
        {"10 touch_down 1 5000 300\n11 touch_move 1 900 -7", 1, 1, 799, 0,
         "touch input outside the screen clamped: contact 1 at 900,-7"},
        {"10 touch_down -5 30 30", 0, 0, -1, -1, "touch input with a bad contact id ignored: -5"},
        {"10 touch_up 4 30 30", 0, 0, -1, -1, ""},   // never went down
        {"10 touch_move 4 30 30", 1, 0, -1, -1, ""}, // unseen finger: a point, no press
    };
    for (const Case& c : cases) {
        Harness h(1, c.script);
        h.Run(14);
        EXPECT_EQ(MultiTouch.count, c.contacts) << c.script;
        EXPECT_EQ(TouchTouching, c.touching) << c.script;
        if (c.ptr_x >= 0) {
            EXPECT_EQ(PtrX, c.ptr_x) << c.script;
            EXPECT_EQ(PtrY, c.ptr_y) << c.script;
        }
        if (*c.log) {
            EXPECT_NE(std::find(h.log.begin(), h.log.end(), c.log), h.log.end()) << c.script;
        }
    }
}

TEST(TouchTest, FingersBeyondThePoolAreIgnoredUntilItHasRoomAgain) {
    const std::string extra = std::to_string(TOUCH_CONTACTS); // the finger one too many
    std::string script;
    for (int id = 0; id <= TOUCH_CONTACTS; ++id)
        script += "10 touch_down " + std::to_string(id) + " " + std::to_string(20 + 10 * id) + " 20\n";
    script += "12 touch_move " + extra + " 5 5\n";
    for (int id = 0; id < TOUCH_CONTACTS; ++id)
        script += "20 touch_up " + std::to_string(id) + " 20 20\n";
    script += "30 touch_down " + extra + " 300 20\n";
    Harness h(1, script);
    h.Run(15);
    EXPECT_EQ(MultiTouch.count, TOUCH_CONTACTS);
    EXPECT_EQ(PtrX, 20); // the first finger drives the pointer
    const std::string full = "touch point pool full: contact " + extra + " ignored";
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), full), 1);
    h.Run(8);
    EXPECT_EQ(MultiTouch.count, 0);
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), std::string("touching was done")), 1);
    h.Run(10);
    EXPECT_EQ(MultiTouch.count, 1);
    EXPECT_EQ(TouchTouching, 1);
    EXPECT_EQ(PtrX, 300);
}

TEST(TouchTest, WithoutATouchScreenTheMouseAloneDrivesThePointer) {
    Harness h(1, "10 mouse_move 123 45\n11 mouse_down 1\n");
    h.Run(14);
    EXPECT_EQ(TouchActive, 0);
    EXPECT_EQ(PtrX, 123);
    EXPECT_EQ(LeftDown, 1);
}

TEST(TouchTest, ThePointListSmoothsFingersAndLetsMousePointsStandInOnlyWithoutAFinger) {
    Platform_Set(Headless_CreatePlatform({}));
    Platform_Get()->Open_Screen(800, 600, 0, 0);
    Input_Reset();
    Touch_Reset();
    Touch_ScreenOpened();
    int n = 0;
    Input_OnMouseMove(100, 50);
    Input_OnMouseButton(1, true);
    TTouchPoint* list = MultiTouch.Get(n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(list[0].id, -10);
    EXPECT_TRUE(list[0].FlagMouse() && list[0].FlagHit());
    EXPECT_EQ(list[0].GetExtraInfo(), 1);

    Input_OnFinger(FINGER_DOWN, 3, 20000, 10000, 0);
    Input_OnFinger(FINGER_DOWN, 4, 60000, 10000, 0); // a second finger: no published change
    EXPECT_EQ(TouchFlags, TOUCHEVENTF_DOWN | TOUCHEVENTF_INRANGE | TOUCHEVENTF_PRIMARY);
    Input_OnFinger(FINGER_MOVE, 3, 30000, 10000, 0);
    EXPECT_EQ(TouchFlags, 25);
    EXPECT_EQ(TouchPrevFlags, 26);
    list = MultiTouch.Get(n);
    ASSERT_EQ(n, 2); // the mouse point gave way to the fingers
    EXPECT_EQ(list[0].id, 3);
    EXPECT_TRUE(list[0].FlagPrimary());
    EXPECT_FALSE(list[1].FlagPrimary());
    EXPECT_FLOAT_EQ(list[0].GetX(), 250); // half way from 200 to 300
    EXPECT_FLOAT_EQ(list[0].GetXSpeed(), 50);
    MultiTouch.Get(n);
    EXPECT_FALSE(list[0].FlagNew());

    Input_OnFinger(FINGER_UP, 4, 60000, 10000, 0);
    EXPECT_EQ(TouchFlags, 25);
    Input_OnFinger(FINGER_UP, 3, 30000, 10000, 0);
    EXPECT_EQ(TouchFlags, TOUCHEVENTF_UP | TOUCHEVENTF_PRIMARY);
    EXPECT_EQ(MultiTouch.count, 0);
    Input_OnMouseButton(1, false);
    MultiTouch.Get(n);
    EXPECT_EQ(n, 0);
    Touch_Reset();
    Platform_Set(nullptr);
}
