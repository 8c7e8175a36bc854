/*
 * Builds the runner's obstacles and places them along the road. Each builder first calls
 * AddObstacle, which makes an object with an Obstacle component and an empty "Model" child, and
 * then hangs the mesh, the trigger collider and mostly a blob shadow on that child. The type,
 * speed and movement values go to the component, which is left to carry out the motion. Hit shapes
 * are simple boxes and spheres sized by hand to the meshes, so a change to one needs the same
 * change to the other.
 */
#include "examples/runner/hazards.h"

#include "content/models/model.h"
#include "examples/runner/road.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "runner/obstacle.h"
#include "runner/tags.h"

namespace Examples {
namespace {

using Game::Scripts::Play::Obstacles::Obstacle;
using Game::Scripts::Play::Obstacles::Rotating;

constexpr float BarHeight = 0.65f;

Obstacle& AddObstacle(SceneObject& parent, std::string name, Obstacle::Type type, Vec3 position) {
    auto& object = parent.AddChild(std::move(name), {.position = position});
    auto& obstacle = object.Add<Obstacle>();
    obstacle.type = type;
    // The helpers below reach the visible part through this reference, so it must be set before
    // any of them is called. Mesh and collider share this one child, so they move together.
    obstacle.model = object.AddChild("Model").transform;
    return obstacle;
}

/// The part of the model that the runner feels.
template <class Shape>
Shape& AddHitShape(const Obstacle& obstacle, Vec3 center) {
    SceneObject& model = obstacle.model->Owner();
    // The tag goes on the same object as the collider, because the model child, not the obstacle's
    // root, is what the runner touches.
    model.tag = Game::Scripts::Play::Tags::Obstacle;
    auto& shape = model.Add<Shape>();
    shape.isTrigger = true;
    shape.center = center;
    return shape;
}

void Show(const Obstacle& obstacle, const MeshBuilder& mesh) {
    ShowMesh(obstacle.model->Owner(), std::make_shared<Mesh>(mesh.Build()), PlasticMaterial());
}

void AddShadow(const Obstacle& obstacle, Vec2 radii) {
    AddBlobShadow(obstacle.model->Owner(), {0.0f, 0.02f, 0.0f}, radii, Palette::TableShadow.WithAlpha(0.55f));
}

/// A red and white bar along x, centred over the origin.
void AddStripedBar(MeshBuilder& mesh, float length, int stripes) {
    const float stripe = length / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        // A cylinder starts at its position and, turned by 90 degrees, runs towards negative x, so
        // the bar is laid from its right end. For length 3 and 5 stripes the starts are 1.5, 0.9,
        // 0.3, -0.3 and -0.9, and the last stripe ends at -1.5. An odd number of stripes makes
        // both ends red.
        const float x = length / 2.0f - stripe * static_cast<float>(i);
        mesh.Add(Cylinder(0.24f, stripe, 0.06f), i % 2 == 0 ? Palette::Red : Palette::White,
                 {.position = {x, BarHeight, 0.0f}, .rotation = {0.0f, 0.0f, 90.0f}});
    }
}

void BuildBarrier(SceneObject& parent, Vec3 position) {
    auto& barrier = AddObstacle(parent, "Barrier", Obstacle::Type::Fixed, position);
    MeshBuilder mesh;
    AddStripedBar(mesh, 2.6f, 7);
    for (const float x : {-1.35f, 1.35f}) {
        mesh.Add(RoundedBox({0.3f, 1.05f, 0.6f}, 0.12f), Palette::Piston, {.position = {x, 0.52f, 0.0f}});
    }
    Show(barrier, mesh);
    AddShadow(barrier, {2.0f, 0.8f});
    // The posts end at 1.35 + 0.15 = 1.5 on either side, which is half of this width. The single
    // box also fills the gap under the bar, so there is no passing beneath it.
    AddHitShape<BoxCollider>(barrier, {0.0f, 0.5f, 0.0f}).size = {3.0f, 1.0f, 0.5f};
}

void BuildPendulum(SceneObject& parent, float z) {
    constexpr float Height = 4.4f;
    constexpr float Radius = 0.7f;
    // The ball's centre, seen from the pivot on the beam: 0.7 + 0.1 - 4.4 = -3.6. At rest its
    // lowest point is then 0.1 above the road, whatever the radius or height.
    const Vec3 ball{0.0f, Radius + 0.1f - Height, 0.0f};

    AddGantry(parent, {0.0f, 0.0f, z}, Height);
    auto& pendulum = AddObstacle(parent, "Pendulum", Obstacle::Type::Oscillation, {0.0f, Height, z});
    pendulum.speed = 0.45f;
    pendulum.oscillation = {.firstAngle = -32.0f, .lastAngle = 32.0f};
    MeshBuilder mesh;
    mesh.Add(Sphere(0.32f), Palette::Gold);
    mesh.Add(Tube({{}, ball}, 0.07f), Palette::Piston);
    mesh.Add(Sphere(Radius, 24), Palette::Red, {.position = ball});
    mesh.Add(Torus(Radius, 0.08f), Palette::White, {.position = ball});
    Show(pendulum, mesh);
    // Only the ball is felt; the rod has no collider.
    AddHitShape<SphereCollider>(pendulum, ball).radius = Radius;
}

void SlideFromSideToSide(Obstacle& obstacle, float reach, float seconds) {
    obstacle.speed = seconds;
    obstacle.moving.waypoints = {{-reach, 0.0f, 0.0f}, {reach, 0.0f, 0.0f}};
}

void BuildSlider(SceneObject& parent, float z) {
    auto& slider = AddObstacle(parent, "Slider", Obstacle::Type::Moving, {0.0f, 0.0f, z});
    // With a half width of 0.75 the block gets as far as 1.9 + 0.75 = 2.65 from the middle, just
    // inside the road's half width of 2.8.
    SlideFromSideToSide(slider, 1.9f, 1.3f);
    slider.easeType = Ease::InOutSine;
    const Vec3 size{1.5f, 1.3f, 1.1f};
    const Vec3 center{0.0f, size.y / 2.0f, 0.0f};
    MeshBuilder mesh;
    mesh.Add(RoundedBox(size, 0.25f, 3), Palette::Red, {.position = center});
    mesh.Add(RoundedBox({size.x + 0.08f, 0.3f, size.z + 0.08f}, 0.14f), Palette::White, {.position = center});
    Show(slider, mesh);
    AddShadow(slider, {1.4f, 1.2f});
    AddHitShape<BoxCollider>(slider, center).size = size;
}

Obstacle& BuildSweeper(SceneObject& parent, std::string name, Obstacle::Type type, float z, float length) {
    auto& sweeper = AddObstacle(parent, std::move(name), type, {0.0f, 0.0f, z});
    sweeper.speed = 0.9f;
    sweeper.easeType = Ease::Linear;
    sweeper.rotating.angles = Rotating::Angles::Y;
    MeshBuilder mesh;
    AddStripedBar(mesh, length, 5);
    mesh.Add(Cylinder(0.4f, 1.0f, 0.14f), Palette::Piston);
    mesh.Add(Sphere(0.24f), Palette::Gold, {.position = {0.0f, 1.05f, 0.0f}});
    Show(sweeper, mesh);
    AddShadow(sweeper, {length * 0.65f, 0.8f});
    AddHitShape<BoxCollider>(sweeper, {0.0f, BarHeight, 0.0f}).size = {length, 0.5f, 0.5f};
    return sweeper;
}

}  // namespace

void BuildHazards(SceneObject& parent) {
    auto& hazards = parent.AddChild("Hazards");
    // The obstacles stand 16 apart, which is also the step of the pickup rows in the track, so the
    // two must be changed together. The barrier covers x from -2.6 to 0.4 and leaves the right
    // side open.
    BuildBarrier(hazards, {-1.1f, 0.0f, 16.0f});
    BuildPendulum(hazards, 32.0f);
    BuildSlider(hazards, 48.0f);
    BuildSweeper(hazards, "Sweeper", Obstacle::Type::Rotating, 64.0f, 3.0f);
    // This replaces the speed of 0.9 that BuildSweeper has set, but keeps its linear easing. The
    // bar is shorter here because it also travels: 1.5 + 1.1 = 2.6 still fits on the road.
    SlideFromSideToSide(BuildSweeper(hazards, "RovingSweeper", Obstacle::Type::Both, 80.0f, 2.2f), 1.5f,
                        1.1f);
}

}  // namespace Examples
