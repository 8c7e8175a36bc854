/*
 * Keeps the ring of pigments: restores and saves it, makes all of them drip together, and merges
 * several of one level into one of the next. `pigments` holds the ring in order and
 * `MergeablePigmentDictionary` the same pigments by level, so additions and removals must change
 * both. New pigments pass through `CreatePaint`, which leads to the merge check, the revenue, the
 * mix, the positions and the save. Dripping is a tween that starts its successor when it
 * completes.
 */
#include "game/mixing/pigment_ray.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/settings/game_settings.h"
#include "framework/utilities/number_extensions.h"
#include "game/levels/level_manager.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/incremental_manager.h"
#include "game/mixing/pigment.h"
#include "game/mixing/pigment_mixer.h"
#include "game/mixing/touch_detector.h"
#include "platform/core/log.h"
#include "platform/fluid/fluid_container.h"
#include "platform/tween/tweens.h"
#include "services/game_manager.h"
#include "services/json_save.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/my_color_panel.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Utilities::Extensions::Remap;

namespace {

/// The saved levels, made into a ring that the active colour type can show.
std::vector<int> RestorableLevels(std::vector<int> levels) {
    if (levels.size() > PigmentRay::MostRestoredPigments) {
        Log::Warning("The saved ring has {} pigments; keeping the first {}", levels.size(),
                     PigmentRay::MostRestoredPigments);
        levels.resize(PigmentRay::MostRestoredPigments);
    }
    // Kept at 0 or above because `clamp` needs its lower bound not to exceed the upper one. With 5
    // shades, a saved 7 becomes 4 and a saved -1 becomes 0.
    const int topLevel = std::max(ColorManager::Instance().TotalColorCount() - 1, 0);
    for (int& level : levels) {
        const int nearest = std::clamp(level, 0, topLevel);
        if (nearest != level)
            Log::Warning("The saved pigment level {} has no shade; using {}", level, nearest);
        level = nearest;
    }
    return levels;
}

}  // namespace

void PigmentRay::OnCreate() {
    ChooseDripDuration(true);
    // Set before any pigment is made, as their pipes take their scrolling time from it.
    pipeDuration = GameSettings::Current()->pipeNormalSpeed;
    _tweenObject = Owner().AddChild("Tween_Object").transform;
    GetPurchasedGun();
}

void PigmentRay::OnStart() {
    _bucketController = LevelManager::Instance().CurrentLevel()->bucketController;
    StartAutomaticShot();
    TouchDetector::TouchStateRelease.Add(*this, &PigmentRay::TouchDetector_OnRelease);
    ColorManager::ActiveColorIsChange.Add(*this, &PigmentRay::ColorManager_ActiveColorIsChange);
}

void PigmentRay::OnQuit() {
    SaveData();
}

void PigmentRay::OnDestroy() {
    TouchDetector::TouchStateRelease.Remove(*this);
    ColorManager::ActiveColorIsChange.Remove(*this);
}

// Saving and restoring.

void PigmentRay::GetPurchasedGun() {
    purchasedPigments = JSonSave::ReadPurchasedPigment().value_or(_defaultPurchasedPigment);
    // While this is set, positions and saves are skipped. Otherwise each restored pigment would
    // overwrite the saved ring with a partial one.
    _isRestoring = true;
    for (const int level : RestorableLevels(purchasedPigments.colorIndex)) CreatePaint(level);
    _isRestoring = false;
    UpdatePigmentPositions();
    // Writes back the ring as restored, with any trimmed or corrected levels.
    SaveData();
}

void PigmentRay::SaveData() const {
    if (_isRestoring) return;
    PurchasedPigment record;
    for (const Ref<Pigment>& pigment : pigments) record.colorIndex.push_back(pigment->ColorIndex());
    JSonSave::SavePurchasedPigment(record);
}

std::string PigmentRay::GetPigmentIndex() const {
    std::string levels;
    for (const Ref<Pigment>& pigment : pigments) levels += fmt::format("{0}/", pigment->ColorIndex());
    return levels;
}

// Dripping.

void PigmentRay::StartDripping() {
    // Needed although `StartAutomaticShot` stops the tween too: in the Liquid scene that method
    // returns before it gets there.
    StopDripping();
    StartAutomaticShot();
}

void PigmentRay::StopDripping() {
    Tweens::Kill(*_tweenObject);
}

void PigmentRay::StartAutomaticShot() {
    // This also ends the chain. A tween already running when the scene changes still drips once,
    // and then nothing follows until dripping is started again outside the Liquid scene.
    if (GameManager::Instance().Scene() == SceneType::Liquid) return;
    StopDripping();
    // The tween serves as a clock: only its duration matters, and the object's position is not
    // read here.
    Tweens::LocalMove(*_tweenObject, Along::X, 1.0f, _dripDuration).OnComplete(*this, [this] {
        DripStart();
        StartAutomaticShot();
    });
}

void PigmentRay::DripStart() {
    const float distance =
        std::abs(dripSpawnHeightTransform->Position().y - _bucketController->LiquidHeight());
    // All pigments share one fall time, from the height of the spawn transform: 12 units at a
    // speed of 6 take 2 s.
    const float fallTime = distance / GameSettings::Current()->dripSpeed;
    for (const Ref<Pigment>& pigment : pigments) pigment->Drip(_bucketController->LiquidHeight(), fallTime);
}

void PigmentRay::ChooseDripDuration(bool release) {
    const IncrementalManager& upgrades = IncrementalManager::Instance();
    const Vec2 row = GameSettings::Current()->dripIncremental.at(upgrades.SpeedIndex());
    // The row holds the normal factor in x and the fast one in y. A factor of 0.5 with an upgrade
    // speed of 0.8 gives a round every 0.4 s.
    _dripMultiply = release ? row.x : row.y;
    _dripDuration = _dripMultiply * upgrades.speed;
}

void PigmentRay::TouchDetector_OnRelease(bool release) {
    const GameSettings& settings = *GameSettings::Current();
    const float period = release ? settings.pipeNormalSpeed : settings.pipeFiverSpeed;
    // Pipes are left alone when the period barely changes; otherwise each goes on from its present
    // place at the new rate.
    if (std::abs(pipeDuration - period) > 0.1f) {
        pipeDuration = period;
        for (const Ref<Pigment>& pigment : pigments) pigment->ResetPipeDuration();
    }
    ChooseDripDuration(release);
    // Restarting makes the new interval count at once instead of after the current round.
    StartDripping();
}

// Adding.

void PigmentRay::CreatePaint(int level) {
    Pigment& pigment = *Instantiate(*pigmentProto, GetTransform()).Get<Pigment>();
    // Has to precede `AddPigment`, which relies on the level, revenue and colour set here.
    pigment.Initiation(level, lumoSpline, *this);
    AddPigment(pigment);
    onPigmentStateChanged->Raise();
}

void PigmentRay::AddPigment(Pigment& pigment) {
    pigments.emplace_back(pigment);
    // Appending keeps each level in order of arrival, which lets a merge take the oldest from the
    // front.
    MergeablePigmentDictionary[pigment.ColorIndex()].emplace_back(pigment);
    CheckMergeState();
    UpdatePigmentPositions();
    // Saved with every addition, so a merge is recorded when its new pigment joins the ring.
    SaveData();
    container->AddTarget(pigment.vescoTarget);
}

void PigmentRay::CheckMergeState() {
    _haveMergeableObject = FirstMergeableLevel().has_value();
    // Summed afresh each time, so removals need no subtraction and no rounding error builds up.
    totalRevenue = 0.0f;
    for (const Ref<Pigment>& pigment : pigments) totalRevenue += pigment->Revenue();
    pigmentMixer->UpdateColors(pigments);
}

void PigmentRay::UpdatePigmentPositions() {
    // An empty ring would divide by zero below.
    if (_isRestoring || pigments.empty()) return;
    const int count = PigmentCount();
    const float step = Remap(360.0f / static_cast<float>(count), 0.0f, 360.0f, 0.0f, 1.0f);
    // Spaces the pigments evenly over the path: with 4 of them the step is 0.25, and they go to 1,
    // 0.75, 0.5 and 0.25 in ring order.
    for (int i = 0; i < count; ++i) pigments[i]->SetSplinePosition(step * static_cast<float>(count - i));
}

// Merging and clearing.

std::optional<int> PigmentRay::FirstMergeableLevel() const {
    const int topLevel = ColorManager::Instance().TotalColorCount() - 1;
    for (const auto& [level, ofLevel] : MergeablePigmentDictionary) {
        // The top level is left out however many it holds, because a merged pigment needs a shade
        // one level up.
        if (std::ssize(ofLevel) >= NumberNeededForMerge && level < topLevel) return level;
    }
    return std::nullopt;
}

void PigmentRay::MergePigments() {
    const std::optional<int> level = FirstMergeableLevel();
    if (!level) return;
    const auto oldest = MergeablePigmentDictionary[*level].begin();
    // A copy is required: `RemovePigment` erases from the dictionary's own list while it walks the
    // pigments given to it.
    _mergeablePigments.assign(oldest, oldest + NumberNeededForMerge);
    _lastMergesDegree = *level;
    RemovePigment(_mergeablePigments);
}

void PigmentRay::RemovePigment(std::span<const Ref<Pigment>> merged) {
    for (const Ref<Pigment>& pigment : merged) {
        container->RemoveTarget(pigment->vescoTarget);
        std::erase(pigments, pigment);
        std::erase(MergeablePigmentDictionary[pigment->ColorIndex()], pigment);
    }
    // Runs after both collections have let go of the merged pigments, so the save made by
    // `CreatePaint` holds only the new one in their place.
    OnMergePigment();
    CheckMergeState();
}

void PigmentRay::OnMergePigment() {
    for (const Ref<Pigment>& pigment : _mergeablePigments) {
        pigment->Owner().SetActive(false);
        // Hidden first and gathered here, then destroyed together by `CheckDeletedGunCount`.
        _deletedPigments.push_back(pigment);
    }
    CheckDeletedGunCount();
    MenuManager::Instance().MyColorPanel()->CheckNewPaint(_lastMergesDegree + 1);
    // Pigments of level 2, for instance, give one of level 3. `FirstMergeableLevel` has made sure
    // that this level exists.
    CreatePaint(_lastMergesDegree + 1);
}

void PigmentRay::CheckDeletedGunCount() {
    for (const Ref<Pigment>& pigment : _deletedPigments) pigment->Owner().Destroy();
    // Emptied so that the next merge does not destroy the same objects again.
    _deletedPigments.clear();
    onPigmentRemoved->Raise();
}

void PigmentRay::ResetAllPigment() {
    for (const Ref<Pigment>& pigment : pigments) {
        container->RemoveTarget(pigment->vescoTarget);
        pigment->Owner().Destroy();
    }
    onPigmentRemoved->Raise();
    // Neither the save nor the revenue is touched here; after a change of colour type, the
    // `CreatePaint` that follows brings both up to date.
    pigments.clear();
    MergeablePigmentDictionary.Clear();
}

void PigmentRay::ColorManager_ActiveColorIsChange(ColorType /*colorType*/) {
    ResetAllPigment();
    // The new colour type starts with a single pigment of level 0; the levels reached before are
    // not carried over.
    CreatePaint(0);
}

}  // namespace Game::Scripts::Mixora
