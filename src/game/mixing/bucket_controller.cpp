/*
 * Fills the active bucket drop by drop and moves the conveyor on when it is full. IncreaseLiquid
 * raises the container's z scale; at maxScale it calls Slide, which rotates the bucket list,
 * starts the movement and sets a timer for SetLiquidParent. That hands the one fluid container to
 * the bucket now at the active slot and returns the state to Static. ResetColor runs beside this
 * cycle: it books the litres and drains the level with a tween.
 */
#include "game/mixing/bucket_controller.h"

#include <algorithm>
#include <utility>

#include "framework/settings/game_settings.h"
#include "framework/utilities/number_extensions.h"
#include "framework/utilities/once_per_interval.h"
#include "framework/utilities/vector_extensions.h"
#include "game/levels/level_manager.h"
#include "game/mixing/paint_box.h"
#include "game/mixing/pigment.h"
#include "game/mixing/pigment_ray.h"
#include "platform/core/log.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tweens.h"
#include "services/game_manager.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Utilities::Extensions;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Managers::GameManager;
using OvridGame::Utilities::OncePerInterval;

namespace {

SceneObject& ModelOf(const SplineFollower& bucket) {
    return bucket.GetTransform().Child(BucketController::ModelChild).Owner();
}

SceneObject& FakeLiquidOf(const SplineFollower& bucket) {
    return ModelOf(bucket).transform.Child(BucketController::FakeLiquidChild).Owner();
}

}  // namespace

void BucketController::OnCreate() {
    _currentZScale = FluidLevel();
    _liquidHeight = minHeight;
}

void BucketController::OnStart() {
    _pigmentRay = LevelManager::Instance().CurrentLevel()->pigmentRay;
    SetLiquidParent();
    // This follows SetLiquidParent, which has just switched on the fake liquid in slot 1; hiding
    // the whole model keeps it out of sight at the start.
    DisableStartBuckets();
    PaintBox::OnPaintReset.Add(*this, &BucketController::SellBuckets);
}

void BucketController::OnDestroy() {
    PaintBox::OnPaintReset.Remove(*this);
}

// The liquid.

void BucketController::IncreaseLiquid() {
    const GameSettings& settings = *GameSettings::Current();
    // A drop that comes too soon after the last counted one is dropped entirely: it adds neither
    // height nor litres.
    if (!OncePerInterval(_lastEffectorDuration, settings.scaleBetweenDuration)) return;

    // The rise starts from the container's real scale, not from _currentZScale, so a drop during a
    // drain builds on the level reached so far. With a multiplier of 0.01 and 5 pigments it adds
    // 0.05.
    const float risen = FluidLevel() + normalScaleMultiply * static_cast<float>(_pigmentRay->PigmentCount());
    _currentZScale = std::clamp(risen, minScale, maxScale);
    SetFluidLevel(_currentZScale);
    // The state check stops a full bucket from starting a second slide during the first, which
    // would rotate the list twice.
    if (risen >= maxScale && state == State::Static) Slide();
    _liquidHeight = Remap(_currentZScale, minScale, maxScale, minHeight, maxHeight);
    currentLiter += settings.liquidLiterByDrip;
}

void BucketController::ResetColor(std::function<void()> completed) {
    // The litres are booked and zeroed before the drain starts, so drops counted while it runs
    // belong to the next sale.
    GameManager::Instance().IncreaseColorLiter(currentLiter);
    currentLiter = 0.0f;
    _liquidHeight = minHeight;
    _currentZScale = minScale;

    // The tween is the conveyor's, not the container's, which may be replaced before the bucket is empty.
    // It only ever lowers the level: an empty bucket that takes the fluid meanwhile stays empty.
    const auto level = [this] { return vexaContainer ? FluidLevel() : minScale; };
    const auto drainTo = [this](float zScale) {
        if (vexaContainer) SetFluidLevel(std::min(zScale, FluidLevel()));
    };
    Tweens::Value(*this, level, drainTo, minScale, resetScaleTransitionDuration)
        .OnComplete(*this, [this, completed = std::move(completed)] {
            if (vexaContainer) ClearContainer();
            if (completed) completed();
        });
}

void BucketController::ResetLiquid() {
    vexaContainer->GetTransform().SetLocalPosition({0.0f, LiquidLift, 0.0f});
    _currentZScale = minScale;
    _liquidHeight = minHeight;
    ClearContainer();
}

void BucketController::ClearContainer() {
    vexaContainer->Clear();
}

void BucketController::ReloadLiquid() {
    PigmentRay& ring = *LevelManager::Instance().CurrentLevel()->pigmentRay;
    std::vector<Ref<FluidTarget>> targets;
    if (vexaContainer && vescoSolver) {
        // The targets are copied out before their container is destroyed, because the new one is
        // given the same list.
        targets = vexaContainer->Targets();
        vexaContainer->Owner().Destroy();
        vescoSolver->Owner().Destroy();
    } else {
        Log::Info("Target is null in BucketController ReloadLiquid method!");
        for (const Ref<Pigment>& pigment : ring.Pigments()) targets.push_back(pigment->vescoTarget);
    }

    const SceneObject& liquid = Instantiate(*liquidContainerProto, activeBucket->transform);
    vexaContainer = liquid.GetInChildren<FluidContainer>();
    vescoSolver = liquid.GetInChildren<FluidSolver>();
    ring.SetContainer(vexaContainer);
    vexaContainer->SetTargets(targets);
    // The new container comes with its template's scale, so the recorded level has to be put back.
    SetFluidLevel(_currentZScale);
}

float BucketController::FluidLevel() const {
    return vexaContainer->GetTransform().LocalScale().z;
}

void BucketController::SetFluidLevel(float zScale) {
    Transform& fluid = vexaContainer->GetTransform();
    fluid.SetLocalScale(WithZ(fluid.LocalScale(), zScale));
}

// The buckets.

void BucketController::Slide() {
    state = State::Sliding;
    const Ref<SplineFollower> leaving = buckets.at(0);
    // The front bucket may have been hidden by DisableStartBuckets. It returns at the far end as
    // an empty one, so its model is shown and its fake liquid is not.
    ModelOf(*leaving).SetActive(true);
    FakeLiquidOf(*leaving).SetActive(false);
    BucketSlide(leaving);
    // The list is already rotated here: A B C D E has become B C D E A. D travels to the active
    // slot, the filled C to slot 1, and A is placed at slot 4 with a duration of zero.
    for (int slot = 0; slot < std::ssize(buckets); ++slot)
        SlideTheBucket(*buckets[slot], bucketPositions.at(slot), slot);
    StartTimer("SetLiquidParent", movingDuration, &BucketController::SetLiquidParent);
}

// The bucket is taken by value because a reference into the list could change its target during
// the erase.
void BucketController::BucketSlide(Ref<SplineFollower> bucket) {
    std::erase(buckets, bucket);
    buckets.push_back(bucket);
}

void BucketController::SlideTheBucket(SplineFollower& bucket, float pos, int index) const {
    Tweens::Slide(bucket, pos, Teleport(index) ? 0.0f : movingDuration);
}

void BucketController::SetLiquidParent() {
    activeBucket = buckets.at(ActiveSlot)->Owner();
    // The real fluid is about to leave the bucket just filled, now in slot 1, so its fake liquid
    // takes over.
    FakeLiquidOf(*buckets[ActiveSlot - 1]).SetActive(true);
    Transform& fluid = vexaContainer->GetTransform();
    fluid.SetParent(activeBucket->transform);
    fluid.SetLocalScale(liquidStartScale);
    LevelManager::Instance().CurrentLevel()->paintBox->ResetLiquid();
    // Static comes last: until then landing drops are ignored, so none can tint or fill a bucket
    // that is not ready.
    state = State::Static;
}

void BucketController::DisableStartBuckets() {
    // This covers slots 0 and 1. A model hidden in slot 1 stays hidden through slot 0, until Slide
    // wraps that bucket round.
    for (int slot = 0; slot < _startDisableBucketIndex; ++slot) ModelOf(*buckets.at(slot)).SetActive(false);
}

void BucketController::SellBuckets() {
    DisableStartBuckets();
}

}  // namespace Game::Scripts::Mixora
