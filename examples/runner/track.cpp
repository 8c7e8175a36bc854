/*
 * Builds the template of a complete level: road, hazards, pickups, finish and runner, all under
 * one root. The runner consists of a pacer on a straight spline, a frame with the MoveParent, and
 * within that frame a steering target and the player. Swipes move the target, and the player holds
 * a reference to it as the thing to follow. Pickups and finish are triggers that are told apart by
 * their components and tags.
 */
#include "examples/runner/track.h"

#include "content/levels/level_root.h"
#include "content/models/model.h"
#include "examples/runner/hazards.h"
#include "examples/runner/road.h"
#include "examples/runner/swipe_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tweens.h"
#include "runner/collectible.h"
#include "runner/move_parent.h"
#include "runner/player.h"
#include "runner/relative_follower.h"
#include "runner/tags.h"

namespace Examples {
namespace {

using namespace Game::Scripts::Play;

/// A drop of paint riding in a cart.
MeshData Cart() {
    MeshBuilder mesh;
    mesh.Add(RoundedBox({0.86f, 0.36f, 1.3f}, 0.16f, 3), Palette::Violet, {.position = {0.0f, 0.34f, 0.0f}});
    mesh.Add(RoundedBox({0.7f, 0.12f, 0.2f}, 0.055f), Palette::Gold, {.position = {0.0f, 0.32f, -0.64f}});
    for (const float x : {-0.48f, 0.48f}) {
        for (const float z : {-0.38f, 0.42f}) {
            // The tyre's outer radius is 0.13 + 0.1 = 0.23, the same as the height of its centre,
            // so the wheels just touch the road. The rotation turns the axle along x.
            const Placement wheel{.position = {x, 0.23f, z}, .rotation = {0.0f, 0.0f, 90.0f}};
            mesh.Add(Torus(0.13f, 0.1f, 16), Palette::Ink, wheel)
                .Add(Sphere(0.11f, 8), Palette::White, wheel);
        }
    }

    // The profile begins and ends at x 0, so the turned shape is closed at both ends. Placed at
    // 0.78, its bottom is near 0.38, inside the cart whose top is at 0.52, and the white ring
    // below covers the seam.
    std::vector<Vec2> drop = Arc({}, 0.4f, -90.0f, 30.0f, 8);
    drop.insert(drop.end(), {{0.22f, 0.4f}, {0.09f, 0.6f}, {0.04f, 0.68f}, {0.0f, 0.7f}});
    mesh.Add(Lathe(drop, 24), Palette::Blue,
             {.position = {0.0f, 0.78f, 0.0f}, .rotation = {-8.0f, 0.0f, 0.0f}});
    mesh.Add(Torus(0.33f, 0.06f), Palette::White, {.position = {0.0f, 0.53f, 0.0f}});
    return mesh.Build();
}

MeshData Coin() {
    const Placement upright{.rotation = {90.0f, 0.0f, 0.0f}};
    return MeshBuilder()
        .Add(Torus(0.3f, 0.07f, 16, 6), Palette::Gold, upright)
        .Add(Cylinder(0.3f, 0.08f), Color::Hex(0xF7A814),
             {.position = {0.0f, 0.0f, -0.04f}, .rotation = upright.rotation})
        .Build();
}

void BuildRunner(SceneObject& root) {
    auto& path = root.AddChild("Path").Add<Spline>();
    path.SetPoints({{}, {0.0f, 0.0f, RoadEndZ}});
    auto& pacer = root.AddChild("Follower");
    pacer.tag = Tags::Follower;
    auto& follower = pacer.Add<SplineFollower>();
    follower.facesForward = true;
    follower.SetPath(path);

    auto& frame = root.AddChild("Frame");
    // RunDisplay searches the level's children for this component to find what the camera follows,
    // so each level needs one.
    frame.Add<MoveParent>();
    // Target and player are siblings under the frame. Both are carried along with it, which leaves
    // steering as a matter of the offset inside the frame.
    auto& target = frame.AddChild("SteeringTarget");
    target.Add<SwipeSource>().onSwipe.Add(target.Add<RelativeFollower>(),
                                          &RelativeFollower::TranslatePosition);

    auto& runner = frame.AddChild("Player");
    runner.tag = Tags::Player;
    // Kinematic, so that code and not forces decides where the player is.
    runner.Add<Rigidbody>().isKinematic = true;
    runner.Add<SphereCollider>().center = {0.0f, 0.65f, 0.0f};
    auto& player = runner.Add<Player>();
    player.relativeFollower = target.transform;
    player.rotationSpeed = 22.0f;
    auto& cart = AddModel(runner, "Cart", SharedMesh("Cart", Cart), PaintMaterial());
    AddBlobShadow(cart, {0.0f, 0.03f, 0.0f}, {0.95f, 1.15f}, Palette::TableShadow.WithAlpha(0.6f));
}

void AddPickup(SceneObject& parent, Vec3 position) {
    constexpr float Height = 0.65f;
    auto& pickup = parent.AddChild("Pickup", {.position = position});
    pickup.Add<Collectibles::Collectible>().type = OvridGame::Managers::CollectibleItem::Type::Money;
    auto& shape = pickup.Add<SphereCollider>();
    shape.isTrigger = true;
    // The same height as the centre of the player's sphere, so the two meet at their widest. The
    // coin model below takes its position from this shape.
    shape.center.y = Height;
    shape.radius = 0.4f;

    auto& coin =
        AddModel(pickup, "Coin", SharedMesh("Coin", Coin), PlasticMaterial(), {.position = shape.center});
    // A coin looks the same after half a turn, so the loop's restart cannot be seen. Linear easing
    // avoids a pause at each restart.
    Tweens::Rotate(coin.transform, {0.0f, 180.0f, 0.0f}, 1.0f)
        .WithEase(Ease::Linear)
        .WithLoops(Tween::Forever);
    AddBlobShadow(pickup, {0.0f, 0.02f, 0.0f}, Vec2(0.4f), Palette::TableShadow);
}

/// Three in a row before each obstacle, and before the finish.
void BuildPickups(SceneObject& root) {
    auto& pickups = root.AddChild("Pickups");
    // Each x belongs to one row of three. The first row lies at z 6, 8 and 10, before the barrier
    // at 16, and its x of 1.6 is on the barrier's open side. The sixth row, from 86 to 90, leads
    // to the finish at 96. A new obstacle needs another entry.
    for (float z = 6.0f; const float x : {1.6f, 0.0f, -1.6f, 2.0f, -1.6f, 0.0f}) {
        for (const float ahead : {0.0f, 2.0f, 4.0f}) AddPickup(pickups, {x, 0.0f, z + ahead});
        z += 16.0f;
    }
}

void BuildFinish(SceneObject& root) {
    // With a depth of 3 the trigger covers z from 99.5 to 102.5, beyond the chequered rows that
    // end at 98. The runner's path goes on to 110, so he passes right through it. It is as wide as
    // the road, which leaves no way round.
    auto& finish = root.AddChild("Finish", {.position = {0.0f, 1.0f, FinishZ + 5.0f}});
    finish.tag = Tags::Finish;
    auto& line = finish.Add<BoxCollider>();
    line.isTrigger = true;
    line.size = {RoadWidth, 2.0f, 3.0f};  // Deep, so that no slow frame can step over it.
}

}  // namespace

void BuildTrack(SceneObject& root) {
    AddLevel(root);
    BuildRoad(root);
    BuildHazards(root);
    BuildPickups(root);
    BuildFinish(root);
    BuildRunner(root);
}

}  // namespace Examples
