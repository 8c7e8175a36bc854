#pragma once

#include <memory>

#include "framework/events/game_event.h"
#include "framework/prelude.h"
#include "game/mixing/block.h"

namespace Platform {
class Text;
}

namespace Game::Scripts::Mixora {

/// One upgrade button of the game panel.
class Incremental : public Component {
public:
    UpgradeType upgradeType = UpgradeType::Speed;
    bool completion = false;  ///< The upgrade is full, as `Completion` last found.
    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<SceneObject> purchasableButton;
    Ref<SceneObject> unPurchasableButton;  ///< Shown when money is short, and when the upgrade is full.
    Ref<SceneObject> full;  ///< A mark of a full upgrade, if the card has one; never shown, only hidden.
    Ref<OvridGame::EventBroadcastSystem::Events::GameEvent> onChangeEvent;  ///< After a Speed purchase.

    void Init(std::shared_ptr<Block> block);
    /// Shows the title and the price.
    void SetValues(bool start);

    /// Shows whether the upgrade can be bought.
    void OnCurrencyChanged();
    void OnPigmentStateChanged();

    /// Whether the upgrade is full. Paint is full only while Merge, as last worked out, is not: a
    /// player who cannot merge may always add a pigment.
    bool Completion();
    void OnFull();

    /// Buys the upgrade if the money covers it, full or not.
    void OnClickBuyFromIncrementalItem();
    void UpdateValues();

    /// The price after `index` purchases. Both stop at the limits of int.
    static float CalculatePrice(int baseValue, int increment, int index, float expoRatio);
    static int CalculatePrice(int baseValue, int increment, int index, int expoRatio);

private:
    /// Throws before `Init`.
    Block& Upgrade() const;
    bool IsAffordable() const;
    void ShowOffer(bool purchasable);

    std::shared_ptr<Block> _block;
    float _price = 0.0f;
};

}  // namespace Game::Scripts::Mixora
