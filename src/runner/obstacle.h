#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/tween/ease.h"

namespace Game::Scripts::Play::Obstacles {

struct Moving {
    /// Local positions of the model, visited in a loop after a first leg to the local origin.
    std::vector<Vec3> waypoints;
};

struct Rotating {
    enum class Angles { X, Y, Z };

    Angles angles = Angles::X;  ///< The world axis of the spin.
};

/// The two ends of a swing about z.
struct Oscillation {
    float firstAngle = 0.0f;
    float lastAngle = 0.0f;
};

/// Keeps a hazard's model in motion. It does nothing on contact: the player answers to colliders tagged
/// "Obstacle". `type` and `model` may be changed while it runs.
class Obstacle : public Component {
public:
    enum class Type {
        Fixed,
        Oscillation,
        Moving,
        Rotating,
        Both,  ///< Moving and rotating.
    };

    Type type = Type::Fixed;
    Ease easeType = Ease::OutQuad;  ///< Of the legs and the half turns.
    float speed = 0.0f;             ///< Seconds for a leg or a half turn; for a swing, swings a second.
    Ref<Transform> model;
    Moving moving;
    Rotating rotating;
    Oscillation oscillation;

    /// Starts the tweens of the present type.
    void UpdateType();

    /// Starts a leg, and each leg starts the next.
    void MovingObstacleContent();
    /// Starts the same half turn over and over, so the model should look alike from both sides.
    void RotateObstacleContent();
    /// Poses the swing for this moment. Obstacles of one speed swing in step.
    void OscillationObstacleContent();

private:
    void OnStart() override { SetUpMotion(); }
    void Update() override;
    void OnDestroy() override { StopModel(); }

    void SetUpMotion();
    void StopModel();
    void StartNextLeg();

    Vec3 _currentTargetPosition;
    Ref<Transform> _currentModel;
    Type _currentType = Type::Fixed;
};

}  // namespace Game::Scripts::Play::Obstacles
