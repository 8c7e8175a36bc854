#include "game/mixing/incremental_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/settings/game_settings.h"
#include "game/mixing/incremental.h"
#include "platform/core/log.h"
#include "services/save_data.h"

namespace Game::Scripts::Mixora {

using Game::Settings::GameSettings;
using OvridGame::Managers::SaveData;

namespace {

/// A Speed value above this would leave the ring dry for minutes at a time.
constexpr float SlowestSpeed = 100.0f;

bool CouldComeFromPlay(const UpgradeStep& step, UpgradeType type) {
    const bool isSpeedSound = step.value > 0.0f && step.value <= SlowestSpeed;
    return step.updateIndex >= 0 && step.price > 0.0f && std::isfinite(step.price) &&
           (type != UpgradeType::Speed || isSpeedSound);
}

UpgradeStep LoadStep(const Block& block) {
    const UpgradeStep first{static_cast<float>(block.baseValue), static_cast<float>(block.startValue), 0};
    const UpgradeStep saved = SaveData::Instance().GetUpgradeStep(block.upgradeName, first);
    if (saved == first || CouldComeFromPlay(saved, block.upgradeType)) return saved;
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
    for (std::size_t i = 0; i < incrementalItems.size(); ++i) incrementalItems[i]->Init(blocks.at(i));
}

int IncrementalManager::SpeedIndex() const {
    if (!_speedIncremental) ThrowMissingObject();
    const int lastRow = static_cast<int>(GameSettings::Current()->dripIncremental.size()) - 1;
    return std::min(_speedIncremental->step.updateIndex, lastRow);
}

std::string_view IncrementalManager::Format() const {
    return std::fmod(speed, 1.0f) > 0.0f ? "0.0" : "0";
}

bool IncrementalManager::GetGunMergeCompletion() const {
    return _gunMergeIncremental->completion;
}

}  // namespace Game::Scripts::Mixora
