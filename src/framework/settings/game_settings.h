#pragma once

#include <string_view>
#include <vector>

#include "framework/core/base_settings.h"
#include "platform/tween/ease.h"

namespace Game::Settings {

/// The tuning that several components share. "Fiver" marks the fast variant of a value, used while the
/// player taps. Times are in seconds.
class GameSettings : public OvridGame::Settings::BaseSettings<GameSettings> {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Settings/GameSettings";
    static constexpr std::string_view DefaultName = "GameSettings";

    // Player (For Runner Game)
    Vec2 playerTransformClamp;              ///< Lowest and highest local x of the swipe target.
    float followerSpeed = 0.0f;             ///< Along the path.
    float relativeFollowDelay = 0.0f;       ///< Share of the distance to the follower closed in a frame.
    float relativeSwipeSensibility = 0.0f;  ///< Units sideways for each unit of swipe.
    float relativeSwipeDeadZone = 0.0f;     ///< The smallest swipe that moves the target.
    float playerFollowDelay = 0.0f;         ///< Smoothing time of the glide.

    // ThirdPersonPlayer (For Joystick Movement)
    float thirdPersonForwardSpeed = 5.0f;
    float thirdPersonMaxDegreeDelta = 720.0f;  ///< The fastest turn, in degrees a second.

    // Mixora

    // Ray
    float rayTransitionDuration = 0.0f;  ///< A pigment's slide to its place on the ring.

    // Pigment
    int maxPigmentCount = 0;  ///< The ring size at which the Paint upgrade is full.

    // Drip
    /// A row for each Speed purchase: the drip interval's multiplier in normal (x) and fast (y) mode.
    std::vector<Vec2> dripIncremental;
    float dripSpeed = 0.0f;            ///< A drop's fall, in units a second.
    float dripBetweenDuration = 0.0f;  ///< The least time between two dips of one pigment's effector.
    Ease dripEaseType{};
    float scaleBetweenDuration = 0.0f;  ///< The least time between two rises of the bucket's paint.
    float liquidLiterByDrip = 0.0f;     ///< Litres that one rise adds.

    // Revenue
    float normalRevenueRange = 0.0f;  ///< Period at which the paint value grows.
    float fiverRevenueRange = 0.0f;

    // Speed
    float minDripSpawnSpeed = 0.0f;   ///< The lowest value of the Speed upgrade.
    float speedIncreaseRatio = 0.0f;  ///< Added to that value by each purchase.

    // Feedbacks
    float feedbackBetweenDuration = 0.0f;  ///< The least time between two payments for drops.
    int startPrice = 0;                    ///< Money given once, on the first start.
    float holdBetweenDripRate = 0.0f;      ///< Repeat period while a bucket card is held.
    int dripByPrice = 0;
    float pipeNormalSpeed = 0.0f;  ///< Period of the pipes' scrolling.
    float pipeFiverSpeed = 0.0f;

    // Jelly Fier Settings: copied into every container's wobble.
    float bounceSpeed = 0.0f;
    float fallForce = 0.0f;
    float stiffness = 0.0f;
};

}  // namespace Game::Settings
