/*
 * Assembles the porter: a body that walks by a formula instead of clips, a capsule and a rigidbody
 * to move with, a tray that stacks what he carries, and a ray caster that reports to him. The root
 * carries the physics and movement, while the sway touches only the body model below it. The
 * root's origin is at the middle of his height, so parts are placed from `Top` upwards or from
 * `-Top` at his feet.
 */
#include "examples/idle/porter.h"

#include <cmath>

#include "content/models/model.h"
#include "content/sounds/sounds.h"
#include "examples/idle/economy.h"
#include "examples/idle/units.h"
#include "idle/storages/player_storage.h"
#include "platform/animation/animator.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "runner/third_person_movement.h"

namespace Examples {
namespace {

using Game::Scripts::Play::ThirdPerson::ThirdPersonMovement;
using OvridGame::IdleSystem::PlayerStorage;
using OvridGame::IdleSystem::Objects::IdlePlayer;

constexpr float Radius = 0.52f;
// Half the height, as the capsule is centred on the root: the ground is at `-Top` when he stands.
constexpr float Top = PorterHeight / 2.0f;

MeshData Body() {
    MeshBuilder body;
    body.Add(Cylinder(Radius, PorterHeight - 0.15f, 0.48f, 20), Palette::Red,
             {.position = {0.0f, 0.15f - Top, 0.0f}});
    body.Add(Cylinder(0.36f, 0.12f, 0.05f), Palette::Gold, {.position = {0.0f, Top - 0.04f, 0.0f}});
    // The eyes and feet are mirrored and lie towards +z, which makes that his front. A pupil
    // reaches 0.52 + 0.085 = 0.605, just beyond the 0.58 of the white, or it would be hidden
    // inside it.
    for (const float side : {-1.0f, 1.0f}) {
        body.Add(Sphere(0.17f, 12), Palette::White, {.position = {side * 0.19f, 0.28f, 0.41f}});
        body.Add(Sphere(0.085f, 10), Palette::Ink, {.position = {side * 0.19f, 0.33f, 0.52f}});
        body.Add(Sphere(0.15f, 10), Palette::White, {.position = {side * 0.6f, -0.1f, 0.05f}});
        body.Add(Sphere(0.19f, 10), Palette::Ink,
                 {.position = {side * 0.23f, 0.13f - Top, 0.14f}, .scale = {1.0f, 0.7f, 1.4f}});
    }
    return body.Build();
}

void AddWalk(SceneObject& root, Transform& body) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = Radius;
    capsule.height = PorterHeight;
    // Keeps knocks against solid things from tipping him over; his turns come from code.
    root.Add<Rigidbody>().constraints = RigidbodyConstraints::FreezeRotation;

    auto& animator = root.Add<Animator>();
    // The lambda keeps its own `Ref` to the body, as it runs long after this function has
    // returned.
    animator.blend = [body = Ref<Transform>(body)](const Animator& self) {
        const float pace = self.GetFloat("VelocityZ");
        // A full sway takes 2 pi / 16, about 0.39 seconds. Multiplying by the pace brings every
        // term to 0 when he stops, so he comes to rest upright.
        const float sway = std::sin(Time::Now() * 16.0f) * pace;
        // At a pace of 1 he leans 6 degrees forwards and rolls up to 7 degrees to each side.
        body->SetLocalRotation(Euler({6.0f * pace, 0.0f, 7.0f * sway}));
        // The absolute value lifts him twice in each sway, once for each foot, and never below his
        // resting height.
        body->SetLocalPosition(Axis::Up * (0.08f * std::abs(sway)));
    };

    auto& movement = root.Add<ThirdPersonMovement>();
    // In every frame and not only on physics steps, or the camera that is tied to him would judder.
    movement.movementType = ThirdPersonMovement::MovementType::Translate;
    movement.animator = animator;
}

PlayerStorage& AddTray(SceneObject& root) {
    // A child of the root and not of the character, so that the stack does not sway with the body.
    auto& tray = root.AddChild("Tray", {.position = {0.0f, Top + 0.08f, 0.0f}});
    auto& storage = tray.Add<PlayerStorage>();
    storage.data.storage = Economy::Tray();
    storage.storageStartPoint = tray.transform;
    // Each unit is raised by its own height, which makes the load a single upright pile.
    storage.storageOffsetMultiplier.y = UnitHeight;
    storage.jumpPower = 1.0f;

    storage.audioSource = tray.Add<SoundStep>();
    storage.audioSource->clip = DripSound();
    storage.haptics = tray.Add<HapticStep>();
    storage.feedbacks = tray.Add<FeedbackSequence>();
    // The sequence refers to the same sound and haptic steps that the storage holds, so both must
    // exist before it is filled.
    storage.feedbacks->steps = {storage.audioSource, storage.haptics};
    return storage;
}

}  // namespace

IdlePlayer& BuildPorter(SceneObject& root) {
    root.transform.SetLocalRotation(Euler({0.0f, 200.0f, 0.0f}));  // Facing the camera.
    auto& player = root.Add<IdlePlayer>();
    player.character = root.AddChild("Character");
    AddWalk(root, AddModel(*player.character, "Body", Body()).transform);
    AddBlobShadow(*player.character, {0.0f, 0.1f - Top, 0.0f}, Vec2(0.85f), Palette::TableShadow);
    player.storage = AddTray(root);

    player.rayCaster = root.Add<OvridGame::Utilities::RayCaster>();
    // The caster knows nothing of the player, so both events are tied to him here; without the
    // exit he would not learn that he has left a thing.
    player.rayCaster->onRayEnter.Add(player, &IdlePlayer::OnRayEnter);
    player.rayCaster->onRayExit.Add(player, &IdlePlayer::OnRayExit);
    return player;
}

}  // namespace Examples
