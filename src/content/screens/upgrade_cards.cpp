/*
 * Builds the row of upgrade cards from a table and appends each card's `Incremental` to the
 * manager's list, so the table's order is also the list's order. A card holds two complete looks,
 * one in colour and one in grey, of which one is active at the start, and a title and price shared
 * by both. The manager must exist before the row is built.
 */
#include "content/screens/upgrade_cards.h"

#include "content/scenes/channels.h"
#include "content/scenes/play_managers.h"
#include "content/screens/kit/hud_parts.h"
#include "game/mixing/incremental.h"
#include "game/mixing/incremental_manager.h"

namespace Content {

using namespace Theme;
using Game::Scripts::Mixora::Incremental;
using Game::Scripts::Mixora::UpgradeType;

namespace {

struct Upgrade {
    UpgradeType type;
    const char* name;
    const char* icon;
    Color tile;  ///< Behind the icon.
    // Centre of the card. Cards are 155 wide and 170 apart, which leaves a gap of 15: the first
    // ends at 177.5 and the second starts at 192.5.
    float x;
};

constexpr Upgrade Upgrades[] = {
    {UpgradeType::Speed, "SpeedCard", "speed", Color::Hex(0xFFF1BF), 100.0f},
    {UpgradeType::Paint, "PaintCard", "paint", Color::Hex(0xFFE0E4), 270.0f},
    {UpgradeType::Merge, "MergeCard", "merge", Color::Hex(0xE6E1FF), 440.0f},
};

/// Everything of a card but its two texts.
Button& AddLook(SceneObject& card, const Upgrade& upgrade, bool isAffordable) {
    Button& button = AddButton(card, isAffordable ? "Affordable" : "Unaffordable", Whole(),
                               Raised(isAffordable ? White : GreyedCard, 24.0f));
    // The two texts hang from the card and not from this look, so the button's body is the whole
    // card.
    button.body = card.Get<RectTransform>();
    auto& look = button.Owner();
    const SpriteLook icons = isAffordable ? SpriteLook::Plain : SpriteLook::Grey;

    AddShape(look, "Tile", At(-42, -24, 54, 54),
             Shape::Flat(isAffordable ? upgrade.tile : Color::Hex(0xDAD9E5), 17.0f));
    Image& icon = AddIcon(look, upgrade.icon, -42.0f, -24.0f, 48.0f);
    icon.look = icons;
    // The tint comes on top of the grey look, to soften the icon further.
    if (!isAffordable) icon.color = Color::Hex(0xDCDBE4);
    AddShape(look, "PriceTag", At(0, 31, 135, 38), Low(isAffordable ? Green : Grey, 16.0f));
    AddIcon(look, "coin", -30.0f, 30.5f, 32.0f).look = icons;
    return button;
}

Incremental& AddCard(SceneObject& row, const Upgrade& upgrade) {
    auto& card = AddWidget(row, upgrade.name, OnScreen(Edge::Bottom, upgrade.x, 880, 155, 120));
    auto& incremental = card.Add<Incremental>();
    incremental.upgradeType = upgrade.type;
    incremental.onChangeEvent = Channels::SpeedBought();

    Button& buy = AddLook(card, upgrade, true);
    // The purchase is registered before the currency refresh, which has to see the balance that is
    // left. The grey look's button gets neither handler, so tapping it buys nothing.
    buy.onClick.Add(incremental, &Incremental::OnClickBuyFromIncrementalItem);
    buy.onClick.Add(incremental, &Incremental::OnCurrencyChanged);
    incremental.purchasableButton = buy.Owner();
    // The card starts out as unaffordable, with just the grey look showing.
    incremental.purchasableButton->SetActive(false);
    incremental.unPurchasableButton = AddLook(card, upgrade, false).Owner();

    // Both texts are added after the looks so that they are drawn over whichever one is active,
    // and they turn grey along with the unaffordable one.
    incremental.titleText = AddLabel(card, "Title", At(30, -23, 80, 30), "", 23.0f);
    incremental.priceText = AddCaption(card, "Price", At(18, 31, 66, 30), "", 24.0f, Green);
    GreyWhileShown(*incremental.unPurchasableButton, *incremental.titleText);
    GreyWhileShown(*incremental.unPurchasableButton, *incremental.priceText);
    return incremental;
}

}  // namespace

SceneObject& AddUpgradeCards(SceneObject& parent, const PlayManagers& managers) {
    auto& row = AddWidget(parent, "Upgrades");
    for (const Upgrade& upgrade : Upgrades) {
        managers.incrementalManager->incrementalItems.emplace_back(AddCard(row, upgrade));
    }
    return row;
}

}  // namespace Content
