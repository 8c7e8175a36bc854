/*
 * Restores the saved progress of the upgrades, pairs them with their buttons and answers for the
 * Speed and Merge upgrades. `OnCreate` picks out the Merge button and the Speed block, `Init` then
 * writes the loaded steps into the blocks, and `OnLevelLoad` hands those same shared blocks to the
 * buttons. `SpeedIndex` therefore reads the step from the shared block, while `speed` is a copy
 * that `Init` takes.
 */
#include "game/mixing/incremental_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/settings/game_settings.h"
#include "game/mixing/incremental.h"
#include "platform/core/log.h"
#include "services/save_data.h"

namespace Game::Scripts::Mixora {

using Game::Settings::GameSettings;
using OvridGame::Managers::SaveData;

namespace {

/// Purchases move the Speed value from the block's start by the settings' ratio, never below their
/// lowest: down to that lowest as the game is tuned, and up without a ceiling if the ratio were positive.
bool IsSpeedReachable(float value, const Block& block) {
    const GameSettings& settings = *GameSettings::Current();
    const float start = static_cast<float>(block.startValue);
    // Taking the smaller of the two keeps the start itself in range even when it lies below the
    // settings' lowest. With a start of 1.0, a lowest of 0.4 and a negative ratio, 0.4 to 1.0 is
    // accepted.
    const float lowest = std::min(start, settings.minDripSpawnSpeed);
    const float highest = settings.speedIncreaseRatio > 0.0f ? std::numeric_limits<float>::max()
                                                             : std::max(start, settings.minDripSpawnSpeed);
    return value >= lowest && value <= highest;
}

bool CouldComeFromPlay(const UpgradeStep& step, const Block& block) {
    // The comparison with 0 already turns away NaN, so `isfinite` is there for infinity.
    return step.updateIndex >= 0 && step.price > 0.0f && std::isfinite(step.price) &&
           (block.upgradeType != UpgradeType::Speed || IsSpeedReachable(step.value, block));
}

UpgradeStep LoadStep(const Block& block) {
    const UpgradeStep first{static_cast<float>(block.baseValue), static_cast<float>(block.startValue), 0};
    const UpgradeStep saved = SaveData::Instance().GetUpgradeStep(block.upgradeName, first);
    // The first step passes unchecked, so a block whose base price is 0 causes no warning at each
    // start.
    if (saved == first || CouldComeFromPlay(saved, block)) return saved;
    Log::Warning("The saved step of the {} upgrade is impossible; starting it afresh", block.upgradeName);
    return first;
}

}  // namespace

void IncrementalManager::OnCreate() {
    const auto merge = std::ranges::find_if(incrementalItems, [](const Ref<Incremental>& item) {
        return item->upgradeType == UpgradeType::Merge;
    });
    if (merge != incrementalItems.end()) _gunMergeIncremental = *merge;
    const auto speedBlock = std::ranges::find(blocks, UpgradeType::Speed, &Block::upgradeType);
    if (speedBlock != blocks.end()) _speedIncremental = *speedBlock;
    Singleton::OnCreate();
}

void IncrementalManager::OnStart() {
    Init();
}

void IncrementalManager::Init() {
    for (const std::shared_ptr<Block>& block : blocks) {
        block->step = LoadStep(*block);
        if (block->upgradeType == UpgradeType::Speed) speed = block->step.value;
    }
}

void IncrementalManager::OnLevelLoad() {
    // `at` throws if there are more buttons than blocks; surplus blocks simply get no button.
    for (std::size_t i = 0; i < incrementalItems.size(); ++i) incrementalItems[i]->Init(blocks.at(i));
}

int IncrementalManager::SpeedIndex() const {
    if (!_speedIncremental) ThrowMissingObject();
    const int lastRow = static_cast<int>(GameSettings::Current()->dripIncremental.size()) - 1;
    // Purchases may outrun the table: with 5 rows, index 7 gives row 4.
    return std::min(_speedIncremental->step.updateIndex, lastRow);
}

std::string_view IncrementalManager::Format() const {
    // A speed of 1.5 leaves 0.5 and shows one decimal; 2.0 leaves nothing and shows none.
    return std::fmod(speed, 1.0f) > 0.0f ? "0.0" : "0";
}

bool IncrementalManager::GetGunMergeCompletion() const {
    return _gunMergeIncremental->completion;
}

}  // namespace Game::Scripts::Mixora
