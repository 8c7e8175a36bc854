/*
 * Keeps a list with one balance for each currency, adds a missing one when it is first asked for,
 * and raises `onCurrencyChange` as balances change. Only money goes to the preferences.
 * `_ownsSavedMoney` guards that entry: until the wallet has loaded, or has saved over an entry
 * with nothing in it, a save leaves the stored money alone.
 */
#include "services/collectible_manager.h"

#include <algorithm>
#include <string_view>

#include "framework/settings/game_settings.h"
#include "framework/utilities/list_extensions.h"
#include "platform/storage/preferences.h"
#include "services/saved_amount.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace OvridGame::Managers {
namespace {

using Type = CollectibleItem::Type;

constexpr std::string_view MoneyKey = "Money";
constexpr std::string_view StartPriceKey = "StartPrice";

// Works on its own copy, so the wallet keeps its `None` entries.
std::vector<CurrencyItem> WithoutNone(std::vector<CurrencyItem> items) {
    std::erase_if(items, [](const CurrencyItem& item) { return item.type == Type::None; });
    return items;
}

// A scene may keep a wallet without the paint game's HUD.
void ShowMoney() {
    if (const auto panel = MenuManager::Instance().GamePanel()) panel->UpdateCollectibleBar();
}

}  // namespace

void CollectibleManager::OnStart() {
    InitCurrencies();
}

void CollectibleManager::OnBackground() {
    // A mobile system may end an app in the background without a quit, so this may be the last
    // chance to save.
    SetTotalCollectibleCount();
}

void CollectibleManager::OnQuit() {
    SetTotalCollectibleCount();
}

void CollectibleManager::InitCurrencies() {
    if (currencies.empty()) currencies.emplace_back(Type::Money);
}

CurrencyItem& CollectibleManager::GetCurrencyAddIfNotExists(Type collectableType) {
    // Puts money into an empty list first, whichever currency was asked for.
    InitCurrencies();
    const auto found = std::ranges::find(currencies, collectableType, &CurrencyItem::type);
    return found != currencies.end() ? *found : currencies.emplace_back(collectableType);
}

float CollectibleManager::GetMoneyAmount() {
    return GetCurrencyAddIfNotExists(Type::Money).amount;
}

CurrencyItem CollectibleManager::MaxCurrencyItem() const {
    return Utilities::Extensions::MaxElement(WithoutNone(currencies), &CurrencyItem::amount);
}

CurrencyItem CollectibleManager::MinCurrencyItem() const {
    return Utilities::Extensions::MinElement(WithoutNone(currencies), &CurrencyItem::amount);
}

void CollectibleManager::AddAmount(float amount, Type collectableType) {
    GetCurrencyAddIfNotExists(collectableType).amount += amount;
    onCurrencyChange->Raise();
}

void CollectibleManager::RemoveAmount(int amount, Type type) {
    float& balance = GetCurrencyAddIfNotExists(type).amount;
    // Paying 50 out of 30 leaves 0, not -20.
    balance = std::max(0.0f, balance - static_cast<float>(amount));
    onCurrencyChange->Raise();
    // What the money buys is saved at once, so the payment must be too.
    SetTotalCollectibleCount();
}

void CollectibleManager::Hack() {
    AddAmount(10'000'000.0f, Type::Money);
}

void CollectibleManager::GetTotalCollectibleCount() {
    // Replaces the balance in memory and does not add to it.
    GetCurrencyAddIfNotExists(Type::Money).amount = ReadSavedAmount(MoneyKey);
    // Must be set before the save below, which would otherwise turn back when money is already
    // stored.
    _ownsSavedMoney = true;
    ShowMoney();
    onCurrencyChange->Raise();

    // The stored mark limits the grant to one time. The grant adds to what was loaded: 50 saved
    // and a start price of 100 make 150.
    if (Preferences::GetInt(StartPriceKey, 0) != 0) return;
    Preferences::SetInt(StartPriceKey, 1);
    AddAmount(static_cast<float>(Game::Settings::GameSettings::Current()->startPrice), Type::Money);
    SetTotalCollectibleCount();
}

void CollectibleManager::SetTotalCollectibleCount() {
    // The scene chooses when the wallet loads, and until then the balance reads 0.
    if (!_ownsSavedMoney && Preferences::GetFloat(MoneyKey, 0.0f) > 0.0f) return;
    _ownsSavedMoney = true;
    // Limits the stored value to the range of an int and drops its fraction from storage, while
    // the balance in memory keeps it.
    Preferences::SetFloat(MoneyKey, static_cast<float>(SaturateToInt(GetMoneyAmount())));
    Preferences::Flush();
    ShowMoney();
}

}  // namespace OvridGame::Managers
