/*
 * Feeds raw mouse, finger and key events to Input and checks what each frame sees of them. Events
 * queue up until game.Step() takes them, so a test can feed a whole burst and then watch how it is
 * spread over the frames that follow.
 */
#include "support/test_game.h"

namespace Testing {
namespace {

using InputTest = GameTest;

TEST_F(InputTest, AClickInsideOneFrameIsDeliveredOverTwoEachWhereItHappened) {
    Input::Feed(MouseMoveEvent{{10, 10}});
    Input::Feed(MouseButtonEvent{0, true});
    // A press and its release may not share a frame, or a reader would miss the click. The release
    // waits, and so does this move, which leaves the first frame at (10, 10).
    Input::Feed(MouseMoveEvent{{20, 20}});
    Input::Feed(MouseButtonEvent{0, false});
    Input::Feed(MouseMoveEvent{{30, 30}});

    game.Step();
    EXPECT_TRUE(Input::MouseButton(0).pressed && Input::MouseButton(0).held);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    game.Step();
    EXPECT_TRUE(Input::MouseButton(0).released && !Input::MouseButton(0).held);
    // The move to (30, 30) came after the release and must not slip into its frame.
    EXPECT_EQ(Input::MousePosition(), Vec2(20, 20));
    game.Step();
    EXPECT_FALSE(Input::MouseButton(0).released);
    EXPECT_FALSE(Input::TouchSupported());
}

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
    // Steps before it reads, so each call looks one frame further on.
    const auto next = [&] {
        game.Step();
        return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches()[0].phase);
    };
    Input::Feed(FingerEvent{4, TouchPhase::Began, {1, 1}});
    Input::Feed(FingerEvent{4, TouchPhase::Moved, {2, 1}});
    Input::Feed(FingerEvent{4, TouchPhase::Moved, {5, 1}});
    EXPECT_EQ(next(), TouchPhase::Began);
    EXPECT_EQ(next(), TouchPhase::Moved);
    // Both moves fall into one frame and add up: from x = 1 to x = 5.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(4, 0));
    EXPECT_EQ(next(), TouchPhase::Stationary);
    Input::Feed(FingerEvent{4, TouchPhase::Ended, {5, 1}});
    EXPECT_EQ(next(), TouchPhase::Ended);
    EXPECT_EQ(next(), std::nullopt);
    EXPECT_TRUE(Input::TouchSupported());
}

TEST_F(InputTest, OnlyTheFirstFingerCountsAsTheMouse) {
    Input::Feed(FingerEvent{1, TouchPhase::Began, {1, 1}});
    Input::Feed(FingerEvent{2, TouchPhase::Began, {9, 9}});
    // The second finger's release must neither let go of the button nor move the pointer.
    Input::Feed(FingerEvent{2, TouchPhase::Ended, {9, 9}});
    game.Step(3);
    EXPECT_TRUE(Input::MouseButton(0).held);
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));

    Input::Feed(FingerEvent{1, TouchPhase::Canceled, {1, 1}});
    // The new touch becomes the mouse, but its press has to wait a frame behind the release.
    Input::Feed(FingerEvent{3, TouchPhase::Began, {5, 5}});
    game.Step();
    EXPECT_TRUE(Input::MouseButton(0).released);
    game.Step();
    EXPECT_TRUE(Input::MouseButton(0).pressed);
}

TEST_F(InputTest, ANamedButtonFollowsItsKey) {
    Input::BindButton("Jump", Key::Space);
    Input::Feed(KeyEvent{Key::Space, true});
    game.Step();
    EXPECT_TRUE(Input::NamedButton("Jump").pressed);
    game.Step();
    EXPECT_TRUE(Input::NamedButton("Jump").held && !Input::NamedButton("Jump").pressed);
    // An unbound name is an error, not a button at rest.
    EXPECT_THROW(Input::NamedButton("Fly"), std::invalid_argument);
}

}  // namespace
}  // namespace Testing
