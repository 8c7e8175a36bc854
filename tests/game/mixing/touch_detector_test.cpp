/*
 * Checks how taps switch the works between normal and fast mode, and what follows from a switch:
 * haptics, the tap hint and the ring's turning. The fixture records touches and mode changes in
 * one list, so a test can compare their order as well as their number. Modes come either from real
 * taps, which start a countdown back to normal, or from a direct call to OnTouchStateRelease.
 */
#include "game/mixing/automatic_rotater.h"
#include "support/device_output.h"
#include "works_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchDetectorTest : public WorksTest {
protected:
    // Play has to begin first, because the ring is the owner that both listeners are registered
    // with.
    void SetUp() override {
        PlayQuietly({0});
        TouchDetector::TouchStateRelease.Add(
            Ring(), [this](bool release) { _heard.emplace_back(release ? "normal" : "fast"); });
        TouchDetector::OnRectTransform.Add(Ring(), [this](TouchDetector::TouchState state, bool isOnWidget) {
            _heard.push_back(std::string(state == TouchDetector::TouchState::Click ? "down" : "up") +
                             (isOnWidget ? " on widget" : ""));
        });
    }

    // Empties the list as it returns it, so each check sees only what has happened since the one
    // before.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

TEST_F(TouchDetectorTest, EachTapRestartsTheCountdownButHoldingDoesNot) {
    DeviceOutput device(game);
    TapAt(Controls::Works);
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "fast", "up"));
    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::MediumImpact));

    game.Wait(1.0f);
    // The press comes one second into a countdown of about 1.5. Fast mode is still up 1.4 seconds
    // later, so the press restarted the countdown, and it ends by 1.6 although the finger is still
    // down. No second "fast" is heard, because the mode did not change.
    game.Press(LayoutPoint(Controls::Works.x, Controls::Works.y));
    game.Wait(1.4f);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
    game.Wait(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("normal"));
}

TEST_F(TouchDetectorTest, ATapOnAWidgetOrAfterSuccessSpeedsNothingUp) {
    DeviceOutput device(game);
    TapAt(Controls::Merge);
    // Only the press reports the widget, and the release that follows is plain.
    EXPECT_THAT(TakeHeard(), ElementsAre("down on widget", "up"));
    EXPECT_THAT(device.TakeHaptics(), IsEmpty());

    // Once the level has succeeded, not even the touches themselves are announced.
    CurrentLevel().state = OvridGame::Levels::Level::State::Succeed;
    TapAt(Controls::Works);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TouchDetectorTest, OfTwoFingersOnlyTheLaterCounts) {
    const Vec2 works = LayoutPoint(Controls::Works.x, Controls::Works.y);
    for (const FingerEvent& event : {FingerEvent{0, TouchPhase::Began, works},
                                     {1, TouchPhase::Began, works},
                                     {0, TouchPhase::Ended, works},
                                     {1, TouchPhase::Ended, works}}) {
        Input::Feed(event);
        game.Step();
    }
    // Each finger event gets a frame of its own. The second press is reported without another
    // "fast", and the two releases together give a single "up".
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "fast", "down", "up"));
}

TEST_F(TouchDetectorTest, TheHintReturnsTwoSecondsIntoTheNormalModeOfThePaintView) {
    TapAt(Controls::Works);
    // Normal mode returns after about 1.5 seconds, so the hint has waited one second of its two
    // when the next tap comes. That tap must cancel the wait, or the hint would be showing at the
    // first check.
    game.Wait(2.5f);
    TapAt(Controls::Works);
    game.Wait(3.3f);
    EXPECT_FALSE(IsShown("TapHint"));
    game.Wait(0.3f);
    EXPECT_TRUE(IsShown("TapHint"));

    TapAt(Controls::Works);
    EXPECT_FALSE(IsShown("TapHint"));
    TapAt(Controls::Fill);
    // Four seconds would be enough for the hint in the paint view, where it is due after about
    // 3.5, so it is the liquid view that holds it back.
    game.Wait(4.0f);
    EXPECT_FALSE(IsShown("TapHint"));
}

TEST_F(TouchDetectorTest, TheRingEasesUpToItsFastTurnByTheFrame) {
    const AutomaticRotater& rotater = *Ring().Owner().Get<AutomaticRotater>();
    // Measures the turn of one frame of the given length, and the modulo keeps it right when the
    // angle passes 360.
    const auto turnIn = [&](float frameSeconds) {
        const float before = EulerAngles(Ring().GetTransform().Rotation()).y;
        game.Step(1, frameSeconds);
        return glm::mod(EulerAngles(Ring().GetTransform().Rotation()).y - before, 360.0f);
    };
    // A frame of 0.01 seconds and one of 0.05 turn the ring by the same angle, since the turn at a
    // steady speed goes by the frame and not by its length.
    EXPECT_NEAR(turnIn(0.01f), rotater.normalSpeed * 20.0f, 0.01f);
    EXPECT_NEAR(turnIn(0.05f), rotater.normalSpeed * 20.0f, 0.01f);

    TouchDetector::OnTouchStateRelease(false);
    // The speed moves towards the fast one by a share that does depend on frame length, so the
    // first fast frame turns only that part of the way.
    const float share = rotater.speedTransitionSpeed * 0.05f;
    EXPECT_NEAR(turnIn(0.05f), Lerp(rotater.normalSpeed, rotater.fiverSpeed, share) * 20.0f, 0.01f);
    // The mode was set by a direct call, which starts no countdown, so the works are still fast
    // after two seconds.
    game.Wait(2.0f);
    EXPECT_NEAR(turnIn(0.05f), rotater.fiverSpeed * 20.0f, 0.01f);
}

}  // namespace
}  // namespace Testing
