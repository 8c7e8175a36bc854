/*
 * Checks the gate that reports a player's first touch, and the switch that shows or hides the
 * joystick. The fixture builds a scene with a button and a stick and counts the reports; tests
 * then tap, press or feed finger events and compare the count.
 */
#include "services/input_manager.h"

#include "content/scenes/channels.h"
#include "content/scenes/common_managers.h"
#include "content/screens/kit/widget_kit.h"
#include "platform/ui/joystick.h"
#include "support/widgets.h"

namespace Testing {
namespace {

using OvridGame::Managers::InputManager;

class InputManagerTest : public GameTest {
protected:
    void SetUp() override {
        const auto build = [this](Scene& scene) {
            auto& manager = Content::AddInputManager(scene);
            Content::When(manager.Owner(), *manager.onFirstTouch).Add([this] { ++firstTouches; });
            Content::AddEventSystem(scene);
            SceneObject& canvas = Content::AddCanvas(scene);
            Content::AddButton(canvas, "Button", Content::At(0, 0, 100, 100), {});
            // The object is called Stick but the joystick is named Movement, so the two names
            // cannot be mistaken for each other in the lookup.
            Content::AddWidget(canvas, "Stick", Content::At(0, 300, 50, 50)).Add<Joystick>().joystickName =
                "Movement";
        };
        game.Start({.scenes = {{"Gate", build}}});
        game.Step();
    }

    // Has to lie outside both widgets, or a tap here would not count as a first touch.
    const Vec2 bareScreen{20.0f, 20.0f};
    int firstTouches = 0;
};

TEST_F(InputManagerTest, OnlyTheFirstTouchOffTheWidgetsCountsUntilTheNextLevel) {
    TapWidget(game, "Button");
    EXPECT_EQ(firstTouches, 0);
    game.Tap(bareScreen);
    game.Tap(bareScreen);
    EXPECT_EQ(firstTouches, 1);

    // The finger goes down before the level load and comes up after it. The reload opens the gate
    // again, but this touch must not use it up, so the next tap is the one that counts.
    game.Press(bareScreen);
    InputManager::Instance().OnLevelLoad();
    game.Step(3);
    game.Release();
    EXPECT_EQ(firstTouches, 1) << "that touch began in the level before";
    game.Tap(bareScreen);
    EXPECT_EQ(firstTouches, 2);
}

TEST_F(InputManagerTest, ASecondFingerDoesNotOpenTheGate) {
    // The first finger stays down on the button while the second lands on bare screen.
    Input::Feed(FingerEvent{0, TouchPhase::Began, CentreOf("Button")});
    game.Step();
    Input::Feed(FingerEvent{1, TouchPhase::Began, bareScreen});
    game.Step();
    EXPECT_EQ(firstTouches, 0);
}

TEST_F(InputManagerTest, FindsTheJoystickByItsName) {
    // The second false and the true both find the stick already hidden, so the lookup must work
    // for a hidden joystick too.
    for (const bool state : {false, false, true}) {
        InputManager::Instance().SetJoystickActive(state);
        EXPECT_EQ(IsShown("Stick"), state);
    }
}

}  // namespace
}  // namespace Testing
