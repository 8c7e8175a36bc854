/*
 * Checks three camera services against game time: a timed switch between two virtual cameras, a
 * noise-driven shake, and scenery that turns see-through while the camera is inside it. Each test
 * spawns just the components it needs, lets time pass and reads the resulting priorities, noise
 * gains or material alphas.
 */
#include "platform/camera/virtual_camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/world_text.h"
#include "services/camera_control.h"
#include "services/camrig_shake.h"
#include "services/fader.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using CamerasTest = GameTest;

TEST_F(CamerasTest, EachStepOfATransitionWaitsLongerAndOutbidsTheLast) {
    using enum CameraControl::Type;
    CameraControl& control = CameraControl::Instance();
    control.followerCamera = Spawn<VirtualCamera>();
    control.liquidCamera = Spawn<VirtualCamera>();
    const auto priorities = [&] {
        return std::pair(control.followerCamera->priority, control.liquidCamera->priority);
    };

    control.StartRoutine(control.CinematicTransition({Liquid, Main, Liquid}));
    // The checks bracket the switches: the first comes before 0.9 s, the second between 0.9 s and
    // 2.9 s, and the third between 2.9 s and 3.1 s. Each raises its camera one above the highest
    // priority so far, hence 11, 12 and 13.
    game.Wait(0.9f);
    EXPECT_EQ(priorities(), std::pair(10, 11));
    game.Wait(2.0f);
    EXPECT_EQ(priorities(), std::pair(12, 11));
    game.Wait(0.2f);
    EXPECT_EQ(priorities(), std::pair(12, 13));

    // An empty list of steps is reported as one error.
    control.StartRoutine(control.CinematicTransition({}));
    EXPECT_EQ(game.TakeErrors().size(), 1U);
}

TEST_F(CamerasTest, AShakeDiesAwayLinearlyUnlessItHasNoDuration) {
    Ref<NoiseStage> noise;
    const auto shake = Spawn<CamrigShake>([&](CamrigShake& made) {
        noise = made.Owner().Add<NoiseStage>();
        made.Owner().Add<VirtualCamera>();
    });

    shake->ShakeCamera(8.0f, 4.0f, 0.2f);
    game.Step(1, 0.05f);
    // After 0.05 s of 0.2 s three quarters of the shake remain, so frequency goes from 8 to 6 and
    // amplitude from 4 to 3. Two more steps bring the time to 0.25 s, past the end.
    EXPECT_FLOAT_EQ(noise->frequencyGain, 6.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
    game.Step(2, 0.1f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);

    // With a duration of zero the shake does not fade: a second later the amplitude is still the
    // full 4.
    shake->ShakeCamera(8.0f, 4.0f, 0.0f);
    game.Wait(1.0f);
    EXPECT_EQ(noise->amplitudeGain, 4.0f);
}

TEST_F(CamerasTest, SceneryFadesForTheCameraAloneAndSparesEffectsTextAndSharedMaterials) {
    const auto shared = std::make_shared<Material>();
    const auto wall = Spawn<Fader>([&](Fader& made) {
        made.Owner().Add<BoxCollider>();
        for (const char* name : {"Brick", "Torch", "Sign", "Loose brick"}) {
            // All four renderers start with the same material, so fading Brick by changing that
            // material in place would show up on Torch and Sign as well.
            made.Owner().AddChild(name).Add<MeshRenderer>().SetMaterial(shared);
        }
        made.Owner().Find("Torch")->AddChild("Sparks").Add<ParticleSystem>();
        made.Owner().Find("Sign")->Add<WorldText>();
    });
    const auto alphaOf = [&](const char* name) {
        return wall->Owner().Find(name)->Get<MeshRenderer>()->SharedMaterials()[0]->MainColor().a;
    };
    // Puts a tagged trigger body into the wall and waits long enough for a fade to finish. The tag
    // decides whether the wall reacts.
    const auto sendIn = [&](const char* tag) {
        const auto body = Spawn<Rigidbody>([&](Rigidbody& made) {
            made.isKinematic = true;
            made.Owner().tag = tag;
            made.Owner().Add<BoxCollider>().isTrigger = true;
        });
        game.Wait(1.0f);
        return body;
    };

    sendIn("Player");
    EXPECT_EQ(alphaOf("Brick"), 1.0f);

    // Destroyed after the wall has been running for a while, so the fade has to cope with a
    // renderer that has gone.
    wall->Owner().Find("Loose brick")->DestroyNow();
    const auto camera = sendIn("FollowerCam");
    EXPECT_FLOAT_EQ(alphaOf("Brick"), 0.1f);
    EXPECT_EQ(alphaOf("Torch"), 1.0f);
    EXPECT_EQ(alphaOf("Sign"), 1.0f);

    // Moving the body out of the wall's collider brings the alpha back to 1.
    camera->MovePosition({10.0f, 0.0f, 0.0f});
    game.Wait(1.0f);
    EXPECT_FLOAT_EQ(alphaOf("Brick"), 1.0f);
}

}  // namespace
}  // namespace Testing
