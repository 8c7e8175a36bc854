/*
 * Plays at random in rounds of 200 actions and checks after each action that the amounts are sound
 * and that a pause has a visible panel. After a round it lets go of the pointers, closes the open
 * screens and asks the PlayableTest helpers whether paint still flows and sells. Pointer state
 * lives in _isDown and _places, and Send turns it into finger or mouse events. The generator is
 * seeded by the test parameter, so the order and number of rolls decide the whole run.
 */
#include <random>

#include "game/liquid_area/syringe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "playable.h"
#include "support/campaign.h"

namespace Testing {
namespace {

using OvridGame::Levels::LevelManager;

/// A player with no plan. Even seeds have a mouse, odd ones three fingers.
class RandomPlayTest : public PlayableTest, public testing::WithParamInterface<int> {
protected:
    void Act() {
        // Rolls are in thousandths with cumulative limits: 600 of them tap, the next 150 press or
        // release, the next 100 move, and the rare events share the last 50.
        const int roll = Below(1000);
        if (roll < 600) return Tap(SomePlace());
        if (roll < 750) return PressOrRelease(Below(_isDown.size()));
        if (roll < 850) return Move(Below(_isDown.size()), SomePlace());
        if (roll < 950) return game.Step(Below(20), Below(4) == 0 ? 0.1f : TestGame::FrameSeconds);
        if (roll < 960) return Resize();
        if (roll < 970) return game.App().EnterBackground();
        if (roll < 980) return GiveMoney(3000.0f);
        if (roll < 990) return EnterEditor();
        if (roll < 995) return EndLevel();
        // Rolls 995 to 997 quit before playing again, while 998 and 999 call Play on the game as
        // it is.
        if (roll < 998) game.Quit();
        // Clears the flags but keeps the size, because Send tells mouse from fingers by it.
        _isDown.assign(_isDown.size(), false);
        Play();
    }

    void LetGoAndCloseEverything() {
        for (std::size_t pointer = 0; pointer < _isDown.size(); ++pointer) {
            // Only held pointers are passed on, since PressOrRelease would press a lifted one.
            if (_isDown[pointer]) PressOrRelease(pointer);
        }
        game.Wait(0.5f);
        // One pass in this order: a button is tapped only if it shows when its turn comes.
        for (const char* way : {"EditorClose", "NextButton", "TryAgainButton", "SettingsClose",
                                "CollectionClose", "ShopClose"}) {
            TapIfShown(way);
        }
    }

    void TapIfShown(std::string_view button) {
        if (!IsShown(button)) return;
        Tap(CentreOf(button));
        game.Wait(0.5f);
    }

private:
    // The count must not be zero, as it is the divisor. Results run from 0 to count - 1.
    int Below(std::size_t count) { return static_cast<int>(_random() % count); }

    /// Mostly on a widget that shows.
    Vec2 SomePlace() {
        const auto widgets = FindAllOfType<Selectable>();
        // Four times in five a widget is chosen. With no widgets, any point of the screen will do.
        if (Below(5) > 0 && !widgets.empty()) {
            return Canvas::ToPixels(Vec2(widgets[Below(widgets.size())]->GetTransform().Position()));
        }
        const Vec2i screen = game.App().Surroundings().screenSize;
        const int x = Below(screen.x);
        return {x, Below(screen.y)};
    }

    void Send(int pointer, TouchPhase phase) {
        if (_isDown.size() > 1) {
            Input::Feed(FingerEvent{pointer, phase, _places[pointer]});
        } else {
            Input::Feed(MouseMoveEvent{_places[pointer]});
            // A mouse has no cancelled phase, so both Ended and Canceled become a button release,
            // and a move sends no button event.
            if (phase != TouchPhase::Moved) Input::Feed(MouseButtonEvent{0, phase == TouchPhase::Began});
        }
        // Each event gets a frame of its own, so a press and its release are not seen in the same
        // frame.
        game.Step();
    }

    void PressOrRelease(int pointer) {
        _isDown[pointer] = !_isDown[pointer];
        if (!_isDown[pointer]) return Send(pointer, Below(8) == 0 ? TouchPhase::Canceled : TouchPhase::Ended);
        _places[pointer] = SomePlace();
        Send(pointer, TouchPhase::Began);
    }

    void Move(int pointer, Vec2 place) {
        _places[pointer] = place;
        // A lifted pointer sends nothing; only its stored place changes.
        if (_isDown[pointer]) Send(pointer, TouchPhase::Moved);
    }

    void Tap(Vec2 place, float seconds = 0.0f) {
        // Frees pointer 0 first. The press and release below bypass _isDown, which therefore stays
        // false, as it should once the tap is over.
        if (_isDown[0]) PressOrRelease(0);
        _places[0] = place;
        Send(0, TouchPhase::Began);
        game.Wait(seconds);
        Send(0, TouchPhase::Ended);
    }

    void Resize() {
        const Vec2i sizes[] = {{540, 960}, {1080, 2400}, {1600, 900}, {200, 300}};
        game.Resize(sizes[Below(std::size(sizes))]);
    }

    void EnterEditor() {
        Tap(CentreOf("LevelBanner"), 1.1f);
        for (const char* key : {"Key2", "Key5", "Key8", "Key0", "KeyOk"}) Tap(CentreOf(key));
    }

    /// As a level's own script would, and so never during a pause.
    void EndLevel() {
        if (Manager().IsPaused()) return;
        LevelManager& levels = LevelManager::Instance();
        Below(2) == 0 ? levels.SuccessCurrentLevel() : levels.FailCurrentLevel();
    }

    std::mt19937 _random{static_cast<unsigned>(GetParam())};
    // One entry for an even seed, three for an odd one, and all of them start as lifted.
    std::vector<bool> _isDown = std::vector<bool>(GetParam() % 2 == 0 ? 1 : 3);
    std::array<Vec2, 3> _places;
};

TEST_P(RandomPlayTest, NeverLeadsToAnErrorOrADeadEnd) {
    game.WriteFile("preferences.json", R"({"litter_key":40})");
    Play();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        for (int i = 0; i < 200; ++i) {
            Act();
            ASSERT_TRUE(AreAmountsSound());
            // Read as "if paused, then one of these panels shows". The next line is the converse
            // for the settings: if they show, the game must be paused.
            ASSERT_TRUE(!Manager().IsPaused() || IsShown("SettingsPanel") || IsShown("EditorPanel"));
            ASSERT_TRUE(!IsShown("SettingsPanel") || Manager().IsPaused())
                << "the game runs under the settings";
        }

        LetGoAndCloseEverything();
        const auto& syringe = *FindOfType<Game::Scripts::Mixora::Syringe>();
        // With the pointers released, the syringe must be back at its resting place; anywhere else
        // means it is still held down.
        EXPECT_THAT(syringe.syringeModel->LocalPosition(), IsNear(syringe.localSyringeRelease));
        TapIfShown("HomeButton");
        for (const char* button : {"SettingsButton", "FillButton", "MyColoursButton"}) {
            ASSERT_EQ(WidgetNameAt(CentreOf(button)), button);
        }
        ExpectTheWorksToRun();
        // Checked inside the loop so that an error or warning is reported with the round that
        // caused it.
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
        ASSERT_THAT(game.TakeWarnings(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 4 * CampaignScale()));

}  // namespace
}  // namespace Testing
