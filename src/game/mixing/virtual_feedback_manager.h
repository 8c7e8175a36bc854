#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace Game::Scripts::Mixora {

/// Pays for drops, and makes income visible: a floating amount for a drip, flying coins for a container.
class VirtualFeedbackManager : public OvridGame::Utilities::Singleton<VirtualFeedbackManager> {
public:
    static constexpr std::string_view VirtualFeedbackKey = "VirtualFeedback";
    static constexpr std::string_view SellImageKey = "SellImage";

    Ref<Transform> feedbackSpawnPoint;       ///< Where every amount starts.
    float textFeedbackTargetY = 0.0f;        ///< How far it rises.
    float textFeedbackTweenDuration = 0.0f;  ///< Seconds until it has risen and is hidden.
    int createMoneyAmount = 0;               ///< Coins for a sold container.
    Vec2 moneySpawnVector;                   ///< The least and the most that a coin scatters, on each axis.

    /// Pays the ring's revenue, rounded down. Drops that land together pay once.
    void CreatVirtualFeedback(const Transform& dripPoint);
    /// Hides the text once it has risen.
    Routine PushDripDropObject(Ref<SceneObject> text) const;

    void SellLiquidObjectFeedback();

private:
    void FloatAmount(float amount);

    float _lastEffectorDuration = 0.0f;  ///< Game time of the last paid drop.
};

}  // namespace Game::Scripts::Mixora
