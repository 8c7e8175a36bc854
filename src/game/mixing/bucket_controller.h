#pragma once

#include <functional>
#include <vector>

#include "framework/prelude.h"
#include "game/mixing/state.h"
#include "platform/scene/template.h"

namespace Platform {
class FluidContainer;
class FluidSolver;
class SplineFollower;
}  // namespace Platform

namespace Game::Scripts::Mixora {

class PigmentRay;

/// The conveyor and the liquid level of its active bucket. Buckets move towards slot 0, and wrap round
/// from there to slot 4.
class BucketController : public Component {
public:
    static constexpr int ActiveSlot = 2;
    static constexpr int WrapSlot = 4;
    static constexpr int ModelChild = 0;        ///< Of a bucket.
    static constexpr int FakeLiquidChild = 3;   ///< Of a bucket's model: shown once it has been filled.
    static constexpr float LiquidLift = 0.05f;  ///< Of the fluid container, above its bucket's base.

    State state = State::Static;
    std::vector<Ref<SplineFollower>> buckets;  ///< Five, in slot order.
    std::vector<float> bucketPositions;        ///< Each slot's place on the conveyor's path.
    Ref<SceneObject> activeBucket;
    float movingDuration = 0.0f;  ///< Seconds for one step of the conveyor.
    Vec3 liquidStartScale;        ///< Of the fluid container, in a new active bucket.
    Ref<Template> liquidContainerProto;
    Ref<FluidContainer> vexaContainer;  ///< Its local z scale is the liquid level.
    Ref<FluidSolver> vescoSolver;
    float minScale = 0.0f;                      ///< The level of an empty bucket.
    float maxScale = 0.0f;                      ///< The level of a full one.
    float normalScaleMultiply = 0.0f;           ///< The rise for each pigment, on every counted drop.
    float resetScaleTransitionDuration = 0.0f;  ///< Seconds that a sale takes to drain the bucket.
    float minHeight = 0.0f;                     ///< World height of the surface at `minScale`.
    float maxHeight = 0.0f;                     ///< The same at `maxScale`.
    float currentLiter = 0.0f;                  ///< Collected since the last sale, over all buckets.

    float LiquidHeight() const { return _liquidHeight; }

    /// One landed drop; drops that land together count once. A full bucket moves the conveyor on.
    void IncreaseLiquid();

    void Slide();
    /// Ends a step of the conveyor: the bucket now at the active slot takes the fluid.
    void SetLiquidParent();
    /// Moves the bucket to the end of the list.
    void BucketSlide(Ref<SplineFollower> bucket);
    void SlideTheBucket(SplineFollower& bucket, float pos, int index) const;
    /// Whether a bucket enters that slot without travelling.
    static bool Teleport(int index) { return index == WrapSlot; }

    /// Hides the buckets that have passed the active slot.
    void DisableStartBuckets();
    void SellBuckets();
    /// Hands the litres to the stock and drains the bucket. `completed` runs when it is empty, even if
    /// the fluid is replaced meanwhile.
    void ResetColor(std::function<void()> completed);
    void ResetLiquid();
    void ClearContainer();
    /// Replaces the fluid container with a new one that has the same targets and level.
    void ReloadLiquid();

private:
    static constexpr int _startDisableBucketIndex = 2;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    float FluidLevel() const;
    void SetFluidLevel(float zScale);

    float _liquidHeight = 0.0f;
    float _currentZScale = 0.0f;
    float _lastEffectorDuration = 0.0f;  ///< Game time of the last counted drop.
    Ref<PigmentRay> _pigmentRay;
};

}  // namespace Game::Scripts::Mixora
