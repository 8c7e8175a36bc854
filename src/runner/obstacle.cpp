/*
 * Keeps the model moving with tweens or, for a swing, by posing it afresh each frame. `Update`
 * compares the public type and model with those last set up, and a difference kills the tweens on
 * the model now set and starts those of the present type. Travel keeps itself going, as the end of
 * each leg picks the next waypoint.
 */
#include "runner/obstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace Game::Scripts::Play::Obstacles {
namespace {

bool IsSamePlace(Vec3 a, Vec3 b) {
    // Compares squared lengths, so places less than 0.00001 units apart count as one.
    return glm::dot(a - b, a - b) < 1e-10f;
}

}  // namespace

void Obstacle::Update() {
    if (type == Type::Oscillation) OscillationObstacleContent();
    if (model != _currentModel || type != _currentType) {
        StopModel();
        SetUpMotion();
    }
}

void Obstacle::SetUpMotion() {
    _currentModel = model;
    _currentType = type;
    UpdateType();
}

void Obstacle::StopModel() {
    if (model) Tweens::Kill(*model);
}

void Obstacle::UpdateType() {
    // `Both` passes this test and the next, so its two tweens run side by side.
    if (type == Type::Moving || type == Type::Both) MovingObstacleContent();
    // One that cannot travel stands quite still, so that the mistake shows.
    if (type == Type::Rotating || (type == Type::Both && !moving.waypoints.empty())) RotateObstacleContent();
}

void Obstacle::MovingObstacleContent() {
    if (moving.waypoints.empty())
        return Log::Error("{}: a moving obstacle needs at least one waypoint", Name());
    Tweens::LocalMove(*model, _currentTargetPosition, speed)
        .WithEase(easeType)
        .OnComplete(*this, [this, moved = model] {
            // A model that has been replaced finishes its leg, but the new one has a chain of its own.
            if (moved == model) StartNextLeg();
        });
}

void Obstacle::StartNextLeg() {
    const std::vector<Vec3>& waypoints = moving.waypoints;
    // The present leg is known by its place, not by an index. With waypoints A, B, C, the local
    // origin is not found and leads to A, B leads to C, and C wraps to A.
    auto next = std::ranges::find_if(waypoints,
                                     [&](Vec3 point) { return IsSamePlace(point, _currentTargetPosition); });
    if (next == waypoints.end() || ++next == waypoints.end()) next = waypoints.begin();
    // A list emptied during play leaves the target alone; the call below then logs the error and
    // the chain ends.
    if (!waypoints.empty()) _currentTargetPosition = *next;
    MovingObstacleContent();
}

void Obstacle::RotateObstacleContent() {
    const auto halfTurnIf = [&](Rotating::Angles axis) { return rotating.angles == axis ? 180.0f : 0.0f; };
    const Vec3 goal{halfTurnIf(Rotating::Angles::X), halfTurnIf(Rotating::Angles::Y),
                    halfTurnIf(Rotating::Angles::Z)};
    Tweens::Rotate(*model, goal, speed).WithEase(easeType).WithLoops(Tween::Forever);
}

void Obstacle::OscillationObstacleContent() {
    // Maps the sine from -1..1 to 0..1. At speed 0.5 a full swing takes 2 seconds: it is halfway
    // at 0, at `lastAngle` after 0.5 and at `firstAngle` after 1.5.
    const float swing = Clamp01((std::sin(Time::Now() * speed * Pi * 2.0f) + 1.0f) * 0.5f);
    Vec3 angles = EulerAngles(model->Rotation());
    angles.z = Lerp(oscillation.firstAngle, oscillation.lastAngle, swing);
    model->SetRotation(Euler(angles));
}

}  // namespace Game::Scripts::Play::Obstacles
