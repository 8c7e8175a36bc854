/*
 * Checks the touch interface that serves both real fingers and a mouse posing as one. The tests
 * feed presses, moves and finger events, then read the touches back frame by frame. The order of
 * steps matters, since phases and movement are relative to the previous frame.
 */
#include "framework/utilities/universal_input.h"

#include "platform/time/time.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Utilities::UniversalInput;
using UniversalInputTest = GameTest;

TEST_F(UniversalInputTest, TheMouseStandsInForOneFinger) {
    game.Press({100.0f, 200.0f});
    ASSERT_EQ(touchCount(), 1);
    // With the mouse as the only touch, an index past the count still gives that touch; it throws
    // only once there is no touch at all.
    const Touch touch = GetTouch(3);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.type, TouchType::Indirect);
    EXPECT_EQ(touch.tapCount, 1);
    EXPECT_EQ(touch.position, Vec2(100.0f, 200.0f));

    // A move of 0.05 is too small to count as movement.
    game.MoveTo({100.0f, 200.05f});
    EXPECT_EQ(GetTouch(0).phase, TouchPhase::Stationary);
    game.MoveTo({101.0f, 200.05f});
    EXPECT_EQ(GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(GetTouch(0).deltaPosition, Vec2(1.0f, 0.0f)) << "A second query must not refresh";
    game.Release();
    EXPECT_EQ(GetTouch(0).phase, TouchPhase::Ended);
    game.Step();
    EXPECT_EQ(touchCount(), 0);
    EXPECT_THROW(GetTouch(0), ArgumentOutOfRangeError);
}

TEST_F(UniversalInputTest, TheLastTouchStaysThroughAPauseButNotARestart) {
    game.Press({100.0f, 200.0f});
    // This query also records the touch before time stops. With the time scale at 0 the release
    // goes unnoticed, and the phase stays at Began.
    ASSERT_EQ(touchCount(), 1);
    Time::SetScale(0.0f);
    game.Release();
    game.Step(5);
    EXPECT_EQ(GetTouch(0).phase, TouchPhase::Began);
    game.Restart();
    EXPECT_EQ(touchCount(), 0);
}

TEST_F(UniversalInputTest, WithATouchScreenTheMouseIsIgnored) {
    // Fingers that have just ended are still counted in that frame, so both passes expect two
    // touches.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Feed(FingerEvent{4, phase, {10.0f, 10.0f}});
        Input::Feed(FingerEvent{9, phase, {20.0f, 20.0f}});
        game.Step();
        ASSERT_EQ(touchCount(), 2);
        EXPECT_EQ(GetTouch(1).fingerId, 9);
    }
    game.Press({100.0f, 200.0f});
    EXPECT_EQ(touchCount(), 0);
    // The press gives no touch, yet the mouse button itself is still reported.
    EXPECT_TRUE(GetMouseButtonDown(0));
}

}  // namespace
}  // namespace Testing
