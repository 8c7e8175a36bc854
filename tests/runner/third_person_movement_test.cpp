/*
 * Drives a walking character with a simulated stick and checks where it goes, how fast it turns
 * and which animation blends it sets. The base fixture builds a one-scene game with flat ground
 * and presses the stick at its centre; a test then drags the stick, lets game time pass and
 * measures. The parameterised tests run once with a Rigidbody and once by plain translation, and
 * expect the same numbers from both.
 */
#include "runner/third_person_movement.h"

#include "content/scenes/common_managers.h"
#include "content/screens/kit/form_controls.h"
#include "framework/settings/game_settings.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/player.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using Game::Scripts::Play::Player;
using Game::Scripts::Play::ThirdPerson::ThirdPersonMovement;
using Game::Settings::GameSettings;
using MovementType = ThirdPersonMovement::MovementType;

class WalkerTest : public GameTest {
protected:
    void Start(MovementType type, bool hasBody) {
        const auto loadAssets = [] {
            auto& settings = Resources::Add<GameSettings>("GameSettings");
            settings.thirdPersonForwardSpeed = 4;
            settings.thirdPersonMaxDegreeDelta = 300;
        };
        const auto build = [=, this](Scene& scene) {
            Content::AddInputManager(scene);
            Content::AddEventSystem(scene);
            Content::AddJoystick(Content::AddCanvas(scene)).DisableJoystick();
            // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0. The walker
            // therefore stands at y = 1, the height the tests expect.
            scene.Add("Ground", {.position = {0, -0.5f, 0}}).Add<BoxCollider>().size = {40, 1, 40};

            auto& object = scene.Add("Walker", {.position = Axis::Up});
            object.AddChild("Model");
            object.Add<CapsuleCollider>();
            if (hasBody) {
                // Rotation about Y stays free because that is the axis the walker turns about.
                object.Add<Rigidbody>().constraints =
                    RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
            }
            // Set while the scene is being built, so walker may be used only after game.Start has
            // run.
            walker = object.Add<ThirdPersonMovement>();
            walker->movementType = type;
            walker->animator = object.Add<Animator>();
            object.Add<Player>();
        };
        game.Start({loadAssets, {{"Field", build}}});
        game.Wait(0.1f);
        game.Press(StickCentre);
    }

    /// Holds the stick that many pixels off its centre.
    void Walk(Vec2 tilt, float seconds) {
        game.MoveTo(StickCentre + tilt);
        game.Wait(seconds - TestGame::FrameSeconds);
    }

    Vec3 Place() const { return walker->GetTransform().Position(); }
    Vec3 Blends() const {
        return {walker->animator->GetFloat("VelocityX"), 0, walker->animator->GetFloat("VelocityZ")};
    }

    static inline const Vec2 StickCentre{270, 300};
    Ref<ThirdPersonMovement> walker;
};

class ThirdPersonMovementTest : public WalkerTest, public testing::WithParamInterface<MovementType> {
protected:
    void SetUp() override { Start(GetParam(), GetParam() == MovementType::Rigidbody); }
};

INSTANTIATE_TEST_SUITE_P(BothTypes, ThirdPersonMovementTest,
                         testing::Values(MovementType::Rigidbody, MovementType::Translate));

TEST_P(ThirdPersonMovementTest, AnyTiltWalksAtFullSpeedAndLettingGoStops) {
    Walk({0, 100}, 1);
    EXPECT_THAT(Place(), IsNear(Vec3(0, 1, 4), 0.09f));
    // This drag is 15 pixels long with direction (-0.8, -0.6). At 4 units a second it adds (-3.2,
    // -2.4) to (0, 4), which gives (-3.2, 1.6); a speed scaled by the tilt would fall far short.
    Walk({-12, -9}, 1);
    EXPECT_THAT(Place(), IsNear(Vec3(-3.2f, 1, 1.6f), 0.09f));
    EXPECT_THAT(Blends(), IsNear(Axis::Forward, 0.01f));

    game.Release();
    const Vec3 stop = Place();
    game.Wait(0.1f);
    EXPECT_NEAR(Blends().z, 0.33f, 0.06f) << "the blend eases off";
    game.Wait(1);
    EXPECT_THAT(Place(), IsNear(stop, 0.01f));
}

TEST_P(ThirdPersonMovementTest, TurnsAtALimitedRateAndSidestepsMeanwhile) {
    // A spin against the turn must not change the result. The Translate run has no body and skips
    // this.
    if (const auto body = walker->Owner().Get<Rigidbody>()) body->angularVelocity.y = -5;
    Walk({100, 0}, 0.1f);
    // 300 degrees a second for 0.1 s gives 30 of the 90 degrees needed.
    EXPECT_NEAR(EulerAngles(walker->GetTransform().Rotation()).y, 30, 1);
    // The walker already moves right while facing only 30 degrees that way, so most of its motion
    // is sideways in its own frame.
    EXPECT_GT(Blends().x, 0.5f);
    game.Wait(1);
    EXPECT_THAT(walker->GetTransform().Forward(), IsNear(Axis::Right, 0.01f));
}

TEST_P(ThirdPersonMovementTest, InTheAirItNeitherMovesNorTurns) {
    // This is 0.4 above the standing height, so that the walker is off the ground while the stick
    // is held.
    walker->GetTransform().SetPosition({0, 1.4f, 0});
    Walk({100, 0}, 0.2f);
    EXPECT_EQ(Place().x, 0);
    EXPECT_THAT(walker->GetTransform().Forward(), IsNear(Axis::Forward));
    EXPECT_EQ(Blends(), Vec3());
}

TEST_F(WalkerTest, WithNoBodyToMoveItSaysSoOnceAndStandsStill) {
    Start(MovementType::Rigidbody, false);
    Walk({100, 0}, 1);
    // ElementsAre with a single matcher demands exactly one error, although the stick is held for
    // a whole second of frames. The message starts with the name of the object.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::StartsWith("Walker: ")));
    EXPECT_EQ(Place(), Axis::Up);
}

}  // namespace
}  // namespace Testing
