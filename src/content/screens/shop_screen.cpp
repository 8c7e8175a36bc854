/*
 * Builds the container shop as a grid of cards, one for each entry in the factory's
 * `liquidItemProps`. Every card stacks the looks for its possible states (owned, selected, on
 * offer, too dear, locked) and hands them to a `UiLiquidItem`, which also receives the card's
 * clicks. Since later children are drawn over earlier ones, the order in which the parts are added
 * decides what covers what.
 */
#include "content/screens/shop_screen.h"

#include <fmt/format.h>

#include "content/screens/kit/card_grid.h"
#include "content/screens/kit/hud_parts.h"
#include "game/liquid_area/liquid_object_item.h"
#include "game/liquid_area/ui_liquid_item.h"
#include "platform/assets/resources.h"

namespace Content {

using namespace Theme;
using namespace Game::Scripts::Mixora::LiquidArea;
using Game::Scripts::UI::FillLiquidPanel;

namespace {

const Frame TagFrame = At(0, 35, 106, 25);

/// Each tag is drawn over those before it, and is a little larger so that none shows round its edge.
SceneObject& AddTag(SceneObject& parent, std::string name, const Tone& tone, float growth) {
    // A growth of 1 turns the 106 by 25 tag into one of 107 by 26 about the same centre.
    Frame frame = TagFrame;
    frame.size += growth;
    return AddShape(parent, std::move(name), frame, Low(tone, 11.0f)).Owner();
}

void AddPrice(SceneObject& face, UiLiquidItem& item) {
    auto& offer = AddWidget(face, "Offer");
    item.priceObject = offer;
    AddIcon(AddTag(offer, "PriceTag", Green, 0.0f), "coin", -27.0f, 0.0f, 22.0f);

    const Color wash = GreyedCard.top.WithAlpha(0.6f);
    // The wash and its grey tag lie over the green tag, so showing this one object is enough to
    // grey the offer.
    item.blackOpacity = AddShape(offer, "TooDear", Whole(), Shape::Flat(wash, 20.0f)).Owner();
    item.blackOpacity->SetActive(false);
    AddIcon(AddTag(*item.blackOpacity, "PriceTag", Grey, 1.0f), "coin", -27.0f, 0.0f, 22.0f).look =
        SpriteLook::Grey;

    // Added after the wash, so that a single price text stays readable in both states; only its
    // look has to change with them.
    item.priceText = AddCaption(offer, "Price", At(12, 35, 56, 24), "", 18.0f, Green);
    GreyWhileShown(*item.blackOpacity, *item.priceText);

    // Inside the offer, so that it goes once the entry is owned.
    item.rwObject = AddTag(offer, "Free", Red, 1.0f);
    AddCaption(*item.rwObject, "Caption", Whole(), "FREE", 16.0f, Red);
}

UiLiquidItem& AddShopCard(SceneObject& cards, int index, const LiquidObjectItem& container) {
    auto& root = AddWidget(cards, fmt::format("ShopEntry{}", index), GridCardFrame(index));
    auto& item = root.Add<UiLiquidItem>();
    root.Add<Button>().onClick.Add(item, &UiLiquidItem::OnClickLiquidItemButton);

    auto& face = AddOpenFace(root);
    // At 104 by 24 it is just smaller than the tags at the same centre, so the price or selected
    // tag hides it completely while shown.
    auto& owned = AddShape(face, "Owned", At(0, 35, 104, 24), Shape::Flat(Well, 11.0f)).Owner();
    AddLabel(owned, "Caption", Whole(), "OWNED", 16.0f, Violet.bottom);

    const Shape chosen = Bordered(Low(SelectedCard, 22.0f), 3.5f, Highlight);
    item.selectObject = AddShape(face, "Selected", Whole(-3.5f), chosen).Owner();
    item.selectObject->SetActive(false);
    AddCaption(AddTag(*item.selectObject, "Tag", Gold, 0.0f), "Caption", Whole(), "SELECTED", 16.0f, Gold);
    AddTickBadge(*item.selectObject, 52.0f, -43.0f, 28.0f);

    // Comes after the selected look, which fills the whole card and would otherwise cover the
    // picture.
    item.liquidImage = AddWidget(face, "Picture", At(0, -15, 72, 72)).Add<Image>();
    AddPrice(face, item);
    item.priceAndRwContents =
        AddLockedFace(root, face, Resources::Load<Sprite>(container.Path() + "/Silhouette"));
    return item;
}

}  // namespace

void AddShopView(SceneObject& parent, FillLiquidPanel& panel, LiquidFactory& factory) {
    const CardGrid grid = AddCardGrid(parent, "Shop", "CONTAINERS");
    panel.liquidObjectPanel = grid.view;
    grid.close->onClick.Add(panel, &FillLiquidPanel::OnClickCloseLiquidItemPanel);
    // Cards are appended in entry order, so card i belongs to entry i as long as `uiLiquidItems`
    // starts empty. A second call would append a second set. Each entry must already have its
    // `liquidObjectItem`, which is dereferenced here.
    for (int index = 0; const LiquidItemProp& entry : factory.liquidItemProps) {
        factory.uiLiquidItems.emplace_back(AddShopCard(*grid.cards, index++, *entry.liquidObjectItem));
    }
}

}  // namespace Content
