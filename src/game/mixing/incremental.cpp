/*
 * Runs the button of one upgrade: its offer, its purchase and the price of the next step. Init has
 * to come first, because Upgrade throws without a block. SetValues copies the step's price into
 * _price, which the affordability check and the charge both use, and OnCurrencyChanged picks the
 * button to show. A purchase charges _price, lets UpdateValues apply the effect and work out the
 * next price, saves the step, and then reloads _price through SetValues.
 */
#include "game/mixing/incremental.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/settings/game_settings.h"
#include "framework/utilities/abbreviation_utility.h"
#include "game/levels/level_manager.h"
#include "game/mixing/incremental_manager.h"
#include "game/mixing/pigment_ray.h"
#include "platform/ui/text.h"
#include "services/collectible_manager.h"
#include "services/save_data.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Utilities::Extensions::AbbreviateNumber;

namespace {

std::int64_t Triangular(std::int64_t n) {
    return n * (n + 1) / 2;
}

// As n has 64 bits, the product is worked out in 64 bits too and does not overflow where an int
// would.
std::int64_t Linear(int baseValue, int increment, std::int64_t n) {
    return baseValue + increment * n;
}

void RequireKnown(UpgradeType type) {
    if (type != UpgradeType::Speed && type != UpgradeType::Paint && type != UpgradeType::Merge)
        throw ArgumentOutOfRangeError("upgradeType", std::to_string(static_cast<int>(type)));
}

PigmentRay& Ring() {
    return *LevelManager::Instance().CurrentLevel()->pigmentRay;
}

}  // namespace

void Incremental::Init(std::shared_ptr<Block> block) {
    _block = std::move(block);
    SetValues(true);
    OnCurrencyChanged();
}

Block& Incremental::Upgrade() const {
    if (!_block) ThrowMissingObject();
    return *_block;
}

// Showing.

void Incremental::SetValues(bool start) {
    titleText->SetText(Upgrade().upgradeName);
    // At the start this check is skipped, since Init calls OnCurrencyChanged straight afterwards
    // and that checks for completion itself.
    if (!start && Completion()) OnFull();
    _price = Upgrade().step.price;
    priceText->SetText(AbbreviateNumber(_price));
}

void Incremental::OnCurrencyChanged() {
    if (Completion()) return OnFull();
    ShowOffer(IsAffordable());
    if (full) full->SetActive(false);
}

void Incremental::OnPigmentStateChanged() {
    if (LevelManager::Instance().CurrentLevel()) OnCurrencyChanged();
}

bool Incremental::Completion() {
    // Without a level there is no ring to ask, so nothing counts as complete and the stored flag
    // keeps its value.
    if (!LevelManager::Instance().CurrentLevel()) return false;
    switch (upgradeType) {
        case UpgradeType::Speed: completion = false; break;
        case UpgradeType::Paint:
            // Reaching the pigment limit is not enough: the offer closes only if
            // GetGunMergeCompletion is false as well.
            completion = Ring().PigmentCount() >= GameSettings::Current()->maxPigmentCount &&
                         !IncrementalManager::Instance().GetGunMergeCompletion();
            break;
        case UpgradeType::Merge: completion = !Ring().HaveMergeableObject(); break;
    }
    return completion;
}

void Incremental::OnFull() {
    RequireKnown(upgradeType);
    // Speed has no upper end, so its offer is left as it is.
    if (upgradeType != UpgradeType::Speed) ShowOffer(false);
}

void Incremental::ShowOffer(bool purchasable) {
    priceText->Owner().SetActive(true);
    purchasableButton->SetActive(purchasable);
    unPurchasableButton->SetActive(!purchasable);
}

// Buying.

bool Incremental::IsAffordable() const {
    // The price is saturated in the same way as for the charge, so the amount checked is the
    // amount taken.
    return CollectibleManager::Instance().GetMoneyAmount() >= static_cast<float>(SaturateToInt(_price));
}

void Incremental::OnClickBuyFromIncrementalItem() {
    if (!IsAffordable()) return;
    CollectibleManager::Instance().RemoveAmount(SaturateToInt(_price), CollectibleItem::Type::Money);
    UpdateValues();
    // The save must follow UpdateValues, or the step stored would be the one before this purchase.
    SaveData::Instance().SetUpgradeStep(Upgrade().upgradeName, Upgrade().step);
    SetValues(false);
}

void Incremental::UpdateValues() {
    RequireKnown(upgradeType);
    const Block& block = Upgrade();
    UpgradeStep& step = Upgrade().step;
    // Adding 1.0 makes the sum a double, so an index at the top of the int range stays there
    // instead of overflowing.
    step.updateIndex = SaturateToInt(step.updateIndex + 1.0);

    if (upgradeType == UpgradeType::Speed) {
        const GameSettings& settings = *GameSettings::Current();
        // The value never ends below minDripSpawnSpeed, whatever the sign of speedIncreaseRatio.
        step.value = std::max(step.value + settings.speedIncreaseRatio, settings.minDripSpawnSpeed);
        IncrementalManager::Instance().speed = step.value;
        // Passing the ratio as an int selects the integer overload, so a Speed price has no
        // fractional triangular term.
        step.price = static_cast<float>(CalculatePrice(block.baseValue, block.increment, step.updateIndex,
                                                       SaturateToInt(block.expoRatio)));
        onChangeEvent->Raise();
        return;
    }

    if (upgradeType == UpgradeType::Paint) {
        Ring().CreatePaint(0);
    } else {
        Ring().MergePigments();
    }
    step.price = CalculatePrice(block.baseValue, block.increment, step.updateIndex, block.expoRatio);
}

float Incremental::CalculatePrice(int baseValue, int increment, int index, float expoRatio) {
    // For a base of 10, an increment of 5, index 2 and a ratio of 2.5, the triangular term is 2.5
    // * 3 = 7.5 and the linear one 20; 27.5 is floored to 27. Index 0 gives the base price.
    const float price = std::floor(expoRatio * static_cast<float>(Triangular(index)) +
                                   static_cast<float>(Linear(baseValue, increment, index)));
    return static_cast<float>(SaturateToInt(price));
}

int Incremental::CalculatePrice(int baseValue, int increment, int index, int expoRatio) {
    // A double is exact far beyond the point where the price saturates.
    return SaturateToInt(static_cast<double>(Linear(baseValue, increment, index)) +
                         expoRatio * static_cast<double>(Triangular(index)));
}

}  // namespace Game::Scripts::Mixora
