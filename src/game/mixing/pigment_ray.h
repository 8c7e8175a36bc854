#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/events/game_event.h"
#include "framework/prelude.h"
#include "framework/utilities/color_type.h"
#include "game/mixing/by_level.h"
#include "platform/scene/template.h"
#include "services/saved_records.h"

namespace Platform {
class FluidContainer;
class Spline;
}  // namespace Platform

namespace Game::Scripts::Mixora {

class BucketController;
class Pigment;
class PigmentMixer;

/// The ring of pigment dispensers: makes them drip, merges them, spaces them on its path and saves them.
/// A pigment's level is its merge degree, 0 for a bought one.
class PigmentRay : public Component {
public:
    static constexpr int NumberNeededForMerge = 3;
    /// A saved ring is cut to this size, far beyond what play reaches, so that no file can hang the start.
    static constexpr std::size_t MostRestoredPigments = 1000;

    Ref<Spline> lumoSpline;  ///< The closed path that the pigments ride.
    Ref<PigmentMixer> pigmentMixer;
    Ref<Transform> dripSpawnHeightTransform;  ///< Its height is what a drop's fall is timed from.
    std::vector<Ref<Pigment>> pigments;       ///< In order of addition; filled when the ring is created.
    PurchasedPigment purchasedPigments;       ///< The record that the ring was restored from.
    Ref<Template> pigmentProto;
    Ref<OvridGame::EventBroadcastSystem::Events::GameEvent> onPigmentStateChanged;  ///< After each addition.
    Ref<OvridGame::EventBroadcastSystem::Events::GameEvent> onPigmentRemoved;  ///< After a merge or reset.
    Ref<FluidContainer> container;  ///< The bucket's fluid, into which every pigment pours.
    ByLevel<Ref<Pigment>> MergeablePigmentDictionary;
    float pipeDuration = 0.0f;  ///< Seconds for one pass of the feed pipes' stripes, in the present mode.
    float totalRevenue = 0.0f;

    /// Whether some level below the top one has enough pigments to merge.
    bool HaveMergeableObject() const { return _haveMergeableObject; }
    int PigmentCount() const { return static_cast<int>(pigments.size()); }
    const std::vector<Ref<Pigment>>& Pigments() const { return pigments; }

    /// Adds a pigment at the end of the ring. The ring sets no limit; the upgrade shop does.
    void CreatePaint(int level);
    /// Merges the three oldest pigments of the first level that has three, if there is one.
    void MergePigments();

    /// Begins a full interval, unless the player is in the liquid area.
    void StartDripping();
    void StopDripping();

    /// The levels in ring order, such as "0/0/1/".
    std::string GetPigmentIndex() const;
    void SetContainer(Ref<FluidContainer> fluid) { container = fluid; }
    void SaveData() const;

    void AddPigment(Pigment& pigment);
    /// Takes out the pigments of the merge under way and adds the one that they become.
    void RemovePigment(std::span<const Ref<Pigment>> merged);
    /// Leaves the revenue, the mix and the saved ring to the addition that must follow.
    void ResetAllPigment();

    void TouchDetector_OnRelease(bool release);
    void ColorManager_ActiveColorIsChange(ColorType colorType);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

    void StartAutomaticShot();
    void DripStart();
    void CheckMergeState();
    void UpdatePigmentPositions();
    void OnMergePigment();
    void CheckDeletedGunCount();
    void GetPurchasedGun();

    void ChooseDripDuration(bool release);
    std::optional<int> FirstMergeableLevel() const;

    bool _haveMergeableObject = false;
    std::vector<Ref<Pigment>> _mergeablePigments;
    std::vector<Ref<Pigment>> _deletedPigments;
    PurchasedPigment _defaultPurchasedPigment{{0}};
    int _lastMergesDegree = 0;
    float _dripDuration = 0.0f;
    float _dripMultiply = 0.0f;
    Ref<BucketController> _bucketController;
    Ref<Transform> _tweenObject;  ///< Shows nothing: its tween is the drip timer.
    bool _isRestoring = false;    ///< Holds back the spacing and the saving until the ring is whole.
};

}  // namespace Game::Scripts::Mixora
