/*
 * Drives the game with random pointer input, resizes, restarts and forced level ends, then checks
 * that plain taps lead back to working controls. Act draws an action; pointer actions end in
 * Toggle, which feeds the event and records it in _isDown and _at, while Run advances frames and
 * checks amounts and errors after each one. Rounds share one game, so trouble can build up from
 * one to the next. The rolls come from one generator seeded by the test parameter, so adding or
 * removing a roll changes the whole sequence after it.
 */
#include <array>
#include <random>

#include "game/mixing/bucket_controller.h"
#include "game/mixing/paint_box.h"
#include "platform/time/time.h"
#include "support/campaign.h"
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

/// Paws at the game with a mouse or with three fingers, and now and then checks that a person who took
/// over could still get back to working paint works.
class RandomInputTest : public LiquidAreaTest, public testing::WithParamInterface<int> {
protected:
    // The limits are cumulative: rolls 0 to 44 poke briefly, 45 to 51 hold for 20 to 99 frames, 52
    // to 61 swipe, and so on. A roll of 95 ends the level one time in three; otherwise it falls
    // through to the one-frame poke, as 96 to 99 do.
    void Act() {
        const int roll = Below(100);
        if (roll < 45) return Poke(Below(3));
        if (roll < 52) return Poke(20 + Below(80));
        if (roll < 62) return Swipe();
        if (roll < 78) return Toggle(_usesFingers ? Below(3) : 0, Somewhere());
        if (roll < 88) return Run(Below(40), Below(4) == 0 ? 0.1f : TestGame::FrameSeconds);
        if (roll < 91) return Resize();
        if (roll < 93) return game.App().EnterBackground();
        if (roll < 94) return StartAgain();
        if (roll < 95) return LogInToTheEditor();
        if (roll < 96 && Below(3) == 0) return EndTheLevel();
        Poke(1);
    }

    void ExpectAWayBack() {
        for (int finger = 0; finger < 3; ++finger) {
            // Toggle flips the state, so calling it for a lifted finger would press it.
            if (_isDown[finger]) Toggle(finger, _at[finger]);
        }
        Run(45);
        EXPECT_FALSE(Syringe().vescoTarget->Owner().IsActive()) << "The syringe is stuck down";

        // Whatever is on top is closed first, as a person would.
        for (int attempt = 0; attempt < 8; ++attempt) {
            // Closing one screen may uncover another, hence several passes over the list.
            for (const char* exit : {"EditorClose", "SettingsClose", "NextButton", "TryAgainButton",
                                     "ShopClose", "CollectionClose", "HomeButton"}) {
                // A button can be shown and still lie under something else. It is tapped only if
                // it is the widget found at its own centre; otherwise a later pass may reach it.
                if (!IsShown(exit) || WidgetNameAt(CentreOf(exit)) != exit) continue;
                Tap(CentreOf(exit));
                Run(45);
            }
        }
        ASSERT_EQ(Time::Scale(), 1.0f) << "Paused with no way out";
        for (const char* control : {"SettingsButton", "MyColoursButton", "FillButton", "SellButton"}) {
            ASSERT_TRUE(IsShown(control)) << control;
            ASSERT_EQ(WidgetNameAt(CentreOf(control)), control);
        }
        const float litres = CurrentLevel().bucketController->currentLiter;
        ASSERT_TRUE(
            game.WaitUntil([&] { return CurrentLevel().bucketController->currentLiter > litres; }, 5.0f))
            << "No paint reaches the bucket";
    }

private:
    // Gives 0 to limit - 1. The limit must be positive, since a remainder by zero is undefined.
    int Below(int limit) { return static_cast<int>(_dice() % static_cast<unsigned>(limit)); }

    /// Mostly a control of some screen, since the rest of the screen does only one thing.
    Vec2 Somewhere() {
        // "Eject" is listed twice, which gives it two chances in seventeen.
        const std::array<const char*, 17> widgets{
            "SettingsButton", "LevelBanner",   "MyColoursButton", "FillButton", "NextColour",
            "SellButton",     "SpeedCard",     "PaintCard",       "MergeCard",  "Eject",
            "Eject",          "SellContainer", "ShopButton",      "ShopClose",  "SoundSwitch",
            "SettingsClose",  "BucketCard1"};
        const int roll = Below(10);
        if (roll < 6) return CentreOf(widgets[Below(widgets.size())]);
        if (roll < 8) return LayoutPoint(Controls::GridEntry(Below(18)).x, Controls::GridEntry(Below(18)).y);
        const Vec2i size = game.App().Surroundings().screenSize;
        // Reaches 20 pixels past the edges: a width of 540 gives x from -20 to 559.
        return {Below(size.x + 40) - 20, Below(size.y + 40) - 20};
    }

    // Stepping one frame at a time lets the checks catch a bad amount or an error in the frame
    // where it appears. A failure ends the loop early.
    void Run(int frames, float seconds = TestGame::FrameSeconds) {
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            game.Step(1, seconds);
            ASSERT_GE(Money(), 0.0f);
            ASSERT_GE(Litres(), 0.0f);
            ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
        }
    }

    // The position counts only for a press. A release goes out at the place stored in _at,
    // whatever the caller passes.
    void Toggle(int finger, Vec2 position) {
        const bool down = _isDown[finger] = !_isDown[finger];
        if (down) _at[finger] = position;
        if (_usesFingers) {
            // The roll comes before the _mayCancel test, so a finger event uses up one roll even
            // when it is a press or may not be cancelled.
            const TouchPhase end = Below(20) == 0 && _mayCancel ? TouchPhase::Canceled : TouchPhase::Ended;
            Input::Feed(FingerEvent{finger, down ? TouchPhase::Began : end, _at[finger]});
        } else {
            // The move goes first so that the button event happens at the stored place.
            Input::Feed(MouseMoveEvent{_at[finger]});
            Input::Feed(MouseButtonEvent{0, down});
        }
    }

    void Hold(Vec2 position, int frames) {
        // A pointer that is already down is lifted first; otherwise the next Toggle would release
        // it and the last one would leave it pressed.
        if (_isDown[0]) Toggle(0, position);
        Toggle(0, position);
        Run(frames);
        Toggle(0, position);
        Run(1);
    }

    void Poke(int frames) { Hold(Somewhere(), frames); }

    /// One that is meant, and so is never cancelled.
    void Tap(Vec2 position) {
        _mayCancel = false;
        Hold(position, 2);
        _mayCancel = true;
    }

    void Swipe() {
        if (!_isDown[0]) Toggle(0, Somewhere());
        // A sixth of the way per frame: from x = 100 to x = 400 it moves 50 pixels at a time. A
        // finger already down starts from where it is.
        const Vec2 step = (Somewhere() - _at[0]) / 6.0f;
        for (int i = 0; i < 6; ++i) {
            // Kept up to date because the release at the end uses this place.
            _at[0] += step;
            Input::Feed(_usesFingers ? InputEvent(FingerEvent{0, TouchPhase::Moved, _at[0]})
                                     : MouseMoveEvent{_at[0]});
            Run(1);
        }
        Toggle(0, _at[0]);
    }

    void Resize() {
        const std::array<Vec2i, 5> sizes{{{540, 960}, {1080, 2520}, {1600, 900}, {200, 200}, {768, 1024}}};
        game.App().Surroundings().screenSize = sizes[Below(sizes.size())];
        Run(1);
    }

    void StartAgain() {
        if (Below(2) == 0) game.Quit();
        // Forgetting the presses makes the next Toggle of a pointer a press again, whether or not
        // the game was quit first.
        _isDown = {};
        Play();
    }

    void LogInToTheEditor() {
        Hold(CentreOf("LevelBanner"), 70);
        for (const Vec2& key :
             {Vec2(270, 400), Vec2(270, 500), Vec2(270, 600), Vec2(270, 700), Vec2(380, 700)}) {
            Tap(LayoutPoint(key.x, key.y));
        }
        // Picks x = 90, 210, 330 or 450.
        Tap(LayoutPoint(90.0f + 120.0f * Below(4), 220));
        if (Below(2) == 0) Tap(LayoutPoint(270, 800));
    }

    /// No pointer can end a paint level, but the result screens must take their share. Only a running game
    /// can.
    void EndTheLevel() {
        auto& levels = OvridGame::Levels::LevelManager::Instance();
        if (Time::Scale() == 0.0f || !IsShown("FillButton")) return;
        Below(2) == 0 ? levels.StartCurrentLevelBeforeSuccess() : levels.StartCurrentLevelBeforeFail();
    }

    std::mt19937 _dice{static_cast<unsigned>(GetParam())};
    // Seeds 0, 4, 8 and so on use the mouse, which has pointer 0 alone; the others use three
    // fingers.
    bool _usesFingers = GetParam() % 4 != 0;
    bool _mayCancel = true;
    std::array<bool, 3> _isDown{};
    std::array<Vec2, 3> _at;
};

TEST_P(RandomInputTest, NeverBreaksTheGameOrTrapsThePlayer) {
    // Seeds divisible by three pass 100 here. Seeds 0, 1, 3 and 4 already cover all four pairings
    // of this value with mouse and fingers.
    PlayAtTheTable(500.0f, GetParam() % 3 == 0 ? 100 : 30000);
    // A fatal assertion returns only from the helper it stands in, so both loops have to ask for
    // failures themselves.
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        for (int action = 0; action < 60 && !HasFailure(); ++action) Act();
        ExpectAWayBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Range(0, 6 * CampaignScale()));

}  // namespace
}  // namespace Testing
