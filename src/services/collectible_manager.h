#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/events/game_event.h"
#include "framework/prelude.h"
#include "services/collectible_item.h"

namespace OvridGame::Managers {

/// One balance of the wallet.
struct CurrencyItem {
    explicit CurrencyItem(CollectibleItem::Type currency) : type(currency) {}

    CollectibleItem::Type type;
    float amount = 0.0f;
};

/// The wallet. Money is saved, as a whole number, when the starting money is granted, after every
/// payment, and when the app goes to the background or quits.
class CollectibleManager : public Utilities::Singleton<CollectibleManager> {
public:
    std::vector<CurrencyItem> currencies;
    std::vector<Ref<CollectibleItem>> allCollectableItems;          ///< Indexed by the type's number.
    Ref<EventBroadcastSystem::Events::GameEvent> onCurrencyChange;  ///< Raised after every change.

    float GetMoneyAmount();

    void AddAmount(float amount, CollectibleItem::Type collectableType);
    /// Never refuses: the balance stops at 0. The caller tests whether the player can pay.
    void RemoveAmount(int amount, CollectibleItem::Type type);

    /// Good until `currencies` next grows.
    CurrencyItem& GetCurrencyAddIfNotExists(CollectibleItem::Type collectableType);
    /// Gives an empty wallet one balance of 0 for each currency.
    void InitCurrencies();

    /// The first of the largest, or smallest, balances. Both throw when the wallet holds no currency.
    CurrencyItem MaxCurrencyItem() const;
    CurrencyItem MinCurrencyItem() const;

    /// Loads the money, and grants the starting money on the first run. Call it once, when play starts:
    /// it throws away whatever has not been saved.
    void GetTotalCollectibleCount();
    /// Saves the money. A wallet that has not been loaded leaves saved money alone.
    void SetTotalCollectibleCount();

    /// A developer's cheat: ten million more.
    void Hack();

private:
    void OnStart() override;
    void OnBackground() override;
    void OnQuit() override;

    bool _ownsSavedMoney = false;
};

}  // namespace OvridGame::Managers
