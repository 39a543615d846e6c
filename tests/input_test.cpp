// Key, character and mouse counters, flushing and the application events.
#include <gtest/gtest.h>
#include "engine/headless_platform.h"
#include "engine/input.h"
#include "engine/platform.h"

namespace {
// Each test gets a headless platform and cleared input counters. TearDown removes the platform
// again.
struct Input_Fixture : ::testing::Test {
    void SetUp() override {
        Platform_Set(Headless_CreatePlatform({}));
        Input_Reset();
    }
    void TearDown() override { Platform_Set(nullptr); }
};
}  // namespace

TEST_F(Input_Fixture, KeyHitCountsPressesOnceAndResets) {
    Input_OnKeyDown(VK_ESCAPE);
    Input_OnKeyUp(VK_ESCAPE);
    Input_OnKeyDown(VK_ESCAPE);
    // Key_Hit returns the presses made since it was last read (two here) and then resets. Key_Down
    // follows the last event, which is a press.
    EXPECT_EQ(Key_Hit(VK_ESCAPE), 2);
    EXPECT_EQ(Key_Hit(VK_ESCAPE), 0);
    EXPECT_EQ(Key_Down(VK_ESCAPE), 1);
}

// A press with Ctrl down is a shortcut, however soon Ctrl is let go, and never a plain press;
// one nobody claims is gone after the frame that follows its own.
TEST_F(Input_Fixture, PressesWithCtrlDownAreShortcutsOnly) {
    Input_OnKeyDown(VK_LCONTROL);
    Input_OnKeyDown('S');
    Input_OnKeyUp('S');
    Input_OnKeyUp(VK_LCONTROL);
    // The S press arrived while Ctrl was held, so it counts only toward Key_Hit_Ctrl, and only
    // once.
    EXPECT_EQ(Key_Hit('S'), 0);
    EXPECT_EQ(Key_Hit_Ctrl('S'), 1);
    EXPECT_EQ(Key_Hit_Ctrl('S'), 0);
    EXPECT_EQ(Key_Hit(VK_LCONTROL), 1) << "Ctrl itself is a plain press";
    Input_OnKeyDown(VK_RCONTROL);
    Input_OnKeyDown('Z');
    Input_OnKeyUp(VK_RCONTROL);
    // Ctrl is already released before the frame ends, yet the Z press stays a shortcut for the
    // following frame.
    Input_FrameStart();
    EXPECT_EQ(Key_Hit_Ctrl('Z'), 1) << "still there in the next frame";
    Input_OnKeyDown(VK_RCONTROL);
    Input_OnKeyDown('Y');
    Input_FrameStart();
    Input_FrameStart();
    EXPECT_EQ(Key_Hit_Ctrl('Y'), 0) << "dropped two frames on";
}

// Keys_Flush clears the held state, the press count and the character queue together. A new press
// works as usual again.
TEST_F(Input_Fixture, FlushForgetsAHeldKeyUntilItsNextPress) {
    Input_OnKeyDown('G');
    Input_OnChar('g');
    Keys_Flush();
    EXPECT_EQ(Key_Down('G'), 0);
    EXPECT_EQ(Key_Hit('G'), 0);
    EXPECT_EQ(Char_Get(), 0);
    Input_OnKeyDown('G');
    EXPECT_EQ(Key_Down('G'), 1);
}

TEST_F(Input_Fixture, CharactersComeOutOldestFirst) {
    // The queue returns characters in arrival order, including control codes 8 and 13, and returns
    // 0 once it is empty.
    for (int c : {int('a'), 8, 13}) Input_OnChar(c);
    EXPECT_EQ(Char_Get(), 'a');
    EXPECT_EQ(Char_Get(), 8);
    EXPECT_EQ(Char_Get(), 13);
    EXPECT_EQ(Char_Get(), 0);
}

TEST_F(Input_Fixture, MouseButtonsWheelAndFlush) {
    Input_OnMouseButton(2, true);
    Input_OnMouseButton(2, false);
    Input_OnMouseButton(1, true);
    // The wheel total is 3 - 1 = 2. Mouse_ZSpeed returns the change since its last read and then
    // 0, while Mouse_Z keeps the total until Mouse_Flush.
    Input_OnWheel(3);
    Input_OnWheel(-1);
    EXPECT_EQ(Mouse_Hit(2), 1);
    EXPECT_EQ(Mouse_Hit(2), 0);
    EXPECT_EQ(Mouse_Down(1), 1);
    EXPECT_EQ(Mouse_Z(), 2);
    EXPECT_EQ(Mouse_ZSpeed(), 2);
    EXPECT_EQ(Mouse_ZSpeed(), 0);
    Mouse_Flush();
    EXPECT_EQ(Mouse_Down(1), 0);
    EXPECT_EQ(Mouse_Hit(1), 0);
    EXPECT_EQ(Mouse_Z(), 0);
}

TEST_F(Input_Fixture, CloseRequestReadsOnceAndFocusSetsSuspended) {
    // The close request is a latch: the first read returns 1 and clears it.
    Input_OnClose();
    EXPECT_EQ(App_CloseRequested(), 1);
    EXPECT_EQ(App_CloseRequested(), 0);
    Input_OnFocus(false);
    EXPECT_EQ(App_Suspended(), 1);
    Input_OnFocus(true);
    EXPECT_EQ(App_Suspended(), 0);
}

// Key codes 300 and -1 and mouse button 7 fall outside the tables. They are dropped, and reading
// them returns 0.
TEST_F(Input_Fixture, OutOfRangeCodesAreIgnored) {
    Input_OnKeyDown(300);
    Input_OnKeyDown(-1);
    Input_OnMouseButton(7, true);
    EXPECT_EQ(Key_Hit(300), 0);
    EXPECT_EQ(Key_Down(-1), 0);
    EXPECT_EQ(Mouse_Hit(7), 0);
}
