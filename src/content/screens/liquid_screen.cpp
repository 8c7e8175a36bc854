/*
 * Builds the filling view: an entry button that stays outside, and one holder with all the other
 * controls, so that the panel can open or close the view by switching a single object. Buttons
 * call the FillLiquidPanel, except for the container sale, which goes straight to the
 * LiquidFactory. Where a control can be unavailable, two looks are built on the same spot, the
 * greyed one showing first, and the panel gets references to both. The bucket cards go to the
 * MyColorPanel that the caller passes in.
 */
#include "content/screens/liquid_screen.h"

#include <fmt/format.h>

#include "content/scenes/play_managers.h"
#include "content/screens/kit/bob.h"
#include "content/screens/kit/cover.h"
#include "content/screens/kit/hud_parts.h"
#include "game/liquid_area/bucket_card.h"
#include "game/liquid_area/eject_button.h"
#include "game/liquid_area/liquid_factory.h"

namespace Content {

using namespace Theme;
using namespace Game::Scripts::Mixora::LiquidArea;
using Game::Scripts::UI::FillLiquidPanel;
using Game::Scripts::UI::MyColorPanel;

namespace {

constexpr int CardColumns = 9;
constexpr int CardRows = 2;
constexpr Color TrayColor = Color::Hex(0x8F86F2);
constexpr Color SlotColor = Color::Hex(0x7469D9);

// Builds either look of the eject button, 8 inside the ring on every side. The greyed one keeps a
// Selectable but does not dip, and its syringe is greyed along with the face.
Image& AddEjectLook(SceneObject& ring, std::string name, bool isPressable) {
    auto& look = AddWidget(ring, std::move(name), Whole(8.0f));
    look.Add<Selectable>().dips = isPressable;
    auto& face = look.Add<Image>();
    face.sprite = IconSprite("eject_up");
    face.look = isPressable ? SpriteLook::Plain : SpriteLook::Grey;
    AddIcon(look, "syringe_white", 0.0f, -17.0f, 56.0f).look = face.look;
    AddCaption(look, "Caption", At(0, 26, 90, 24), "HOLD", 19.0f, isPressable ? Red : Grey);
    return face;
}

void AddEjectButton(SceneObject& controls, FillLiquidPanel& panel) {
    auto& ring =
        AddShape(controls, "Eject", OnScreen(Edge::Bottom, 270, 765, 128, 128), Shadowed({.radius = Round}))
            .Owner();
    ring.Add<Selectable>();
    panel.unPresseableEjectButton = AddEjectLook(ring, "EjectGreyed", false).Owner();

    Image& face = AddEjectLook(ring, "EjectButton", true);
    auto& button = face.Owner().Add<EjectButton>();
    button.buttonImage = face;
    // Takes the sprite that AddEjectLook has just set, so the released button returns to the same
    // drawing.
    button.pressableSprite = face.sprite;
    button.pressedSprite = IconSprite("eject_down");
    panel.presseableEjectButton = face.Owner();
    // Switched off while the greyed look stays on, so that just one of the two shows.
    panel.presseableEjectButton->SetActive(false);
}

Button& AddSaleLook(SceneObject& holder, bool isSellable) {
    const Tone& tone = isSellable ? Green : Grey;
    Button& button =
        AddButton(holder, isSellable ? "Sellable" : "Unsellable", Whole(), Glossy(Raised(tone, 24.0f)));
    button.body = holder.Get<RectTransform>();
    AddCaption(button.Owner(), "Caption", At(0, -13, 110, 24), "SELL", 20.0f, tone);
    AddIcon(button.Owner(), "coin", -32.0f, 15.0f, 32.0f).look =
        isSellable ? SpriteLook::Plain : SpriteLook::Grey;
    return button;
}

void AddContainerSale(SceneObject& controls, FillLiquidPanel& panel, LiquidFactory& factory) {
    auto& holder = AddWidget(controls, "SellContainer", OnScreen(Edge::Bottom, 450, 765, 132, 72));
    Button& sell = AddSaleLook(holder, true);
    sell.onClick.Add(factory, &LiquidFactory::SellLiquidObject);
    sell.Owner().SetActive(false);
    panel.sellableLiquidObject = sell.Owner();
    panel.unsellableLiquidObject = AddSaleLook(holder, false).Owner();
    // Added to the holder after both looks, so it stays in front whichever shows. It begins at 18
    // - 34 = -16, exactly where the coin of either look ends.
    panel.sellableObjectPriceText = AddCaption(holder, "Price", At(18, 15, 68, 30), "0", 27.0f, Green);
    GreyWhileShown(*panel.unsellableLiquidObject, *panel.sellableObjectPriceText);
}

BucketCard& AddBucketCard(SceneObject& cards, int index) {
    // Index 0 is at (46, 868), 8 ends the first row at (494, 868), and 9 starts the second at (46,
    // 924). Cards are 50 wide and 56 apart, which leaves gaps of 6.
    const Vec2 centre = Vec2(46.0f, 868.0f) + 56.0f * Vec2(index % CardColumns, index / CardColumns);
    auto& root = AddWidget(cards, fmt::format("BucketCard{}", index),
                           OnScreen(Edge::Bottom, centre.x, centre.y, 50, 50));
    root.Add<Selectable>().dips = true;
    auto& card = root.Add<BucketCard>();

    auto& face = AddShape(root, "Face", Whole(), Low({White.top, White.bottom, Track}, 14.0f)).Owner();
    const Shape chosen = Bordered(Low(SelectedCard, 16.0f), 3.0f, Highlight);
    // Larger than the face by 2.5 on every side, so its border shows round the edge yet stays
    // within the gap to the next card.
    card.selectObject = AddShape(face, "Selected", Whole(-2.5f), chosen).Owner();
    card.selectObject->SetActive(false);
    // A child of the selection mark, so the two appear and vanish together.
    AddTickBadge(*card.selectObject, 18.0f, -20.0f, 21.0f);
    AddIcon(face, "bucket", 0.0f, 0.0f, 48.0f);
    // The paint is a layer of its own between bucket and rim, so the card can change it without
    // touching either.
    card.visibleImage = AddIcon(face, "bucket_paint", 0.0f, 0.0f, 48.0f);
    AddIcon(face, "bucket_rim", 0.0f, 0.0f, 48.0f);

    // A sibling of the face, not a child: its Cover switches the face off, and inside the face the
    // lock would vanish with it. While it shows, the selection mark and the paint are hidden too.
    card.lockedObject = AddShape(root, "Locked", Whole(), Shape::Flat(SlotColor, 14.0f)).Owner();
    card.lockedObject->Add<Cover>().hidden = face;
    AddIcon(*card.lockedObject, "bucket_empty", 0.0f, -1.0f, 44.0f);
    AddIcon(*card.lockedObject, "lock", 12.0f, 12.0f, 23.0f);
    return card;
}

void AddColourTray(SceneObject& controls, MyColorPanel& collection) {
    // It runs off the bottom of the screen, so that only its top corners show.
    const Shape tray = Bordered(Shape::Flat(TrayColor, 24.0f), 3.0f, Color::Hex(0xB4ADFF));
    // The tray spans -3 to 543 across, which puts its side borders just off the 540 layout. Its
    // Selectable takes the presses that fall between the cards.
    AddShape(controls, "ColourTray", OnScreen(Edge::Bottom, 270, 914, 546, 160), tray)
        .Owner()
        .Add<Selectable>();

    // A card knows that it is the first by its place among its siblings.
    auto& cards = AddWidget(controls, "BucketCards");
    // Put nothing else into this holder, or the places shift. The cards are appended in the same
    // order to the collection, which is not cleared first, so build the screen once for each
    // collection.
    for (int index = 0; index < CardColumns * CardRows; ++index) {
        collection.bucketCards.emplace_back(AddBucketCard(cards, index));
    }
}

/// Gives a hint a tip that points out of its top or bottom edge, and sets it bobbing.
SceneObject& Pointing(SceneObject& hint, float x, bool isUp) {
    // Puts the tip's centre 3 outside the edge: 36 from the middle of a hint 66 high. `At` counts
    // downwards, so the upper edge takes the minus sign. The hint needs a fixed height, because a
    // stretched one holds only a difference in `size`.
    const float y = hint.Get<RectTransform>()->size.y * 0.5f + 3.0f;
    Image& tip = AddIcon(hint, "pointer", x, isUp ? -y : y, 26.0f);
    tip.color = Ink;
    // The drawing points down, so it is turned over for the upper edge.
    if (isUp) tip.GetTransform().SetLocalRotation(Euler({0.0f, 0.0f, 180.0f}));
    hint.Add<Bob>();
    hint.SetActive(false);
    return hint;
}

void AddOutOfPaintHints(SceneObject& controls, FillLiquidPanel& panel) {
    auto& reason = AddHint(controls, "OutOfPaintHint", OnScreen(Edge::Bottom, 270, 652, 296, 66),
                           "Out of paint! Go home and SELL a bucket to get more");
    auto& way = AddHint(controls, "GetPaintHint", OnScreen(Edge::Top, 76, 270, 128, 34), "Get paint");
    // The first tip points down at the eject button. The second is 24 left of its hint's centre,
    // at 76 - 24 = 52, right under the home button; move them together.
    panel.outOfColorFbObject = {Pointing(reason, 0.0f, false), Pointing(way, -24.0f, true)};
}

}  // namespace

// The liquid factory must already be set in `managers`, as it is dereferenced here.
FillLiquidPanel& BuildLiquidScreen(SceneObject& canvas, const PlayManagers& managers,
                                   MyColorPanel& collection) {
    auto& root = AddWidget(canvas, "FillLiquidPanel");
    auto& panel = root.Add<FillLiquidPanel>();

    // Belongs to the root and not to the controls, so it can show while they are hidden.
    Button& enter = AddSideButton(root, "FillButton", "syringe", 52.0f, 290.0f);
    enter.onClick.Add(panel, &FillLiquidPanel::OnClickFillLiquidButton);
    panel.fillLiquidButton = enter.Owner();

    auto& controls = AddWidget(root, "LiquidControls");
    controls.SetActive(false);
    panel.fillLiquidPanel = controls;

    Button& home = AddSideButton(controls, "HomeButton", "home", 52.0f, 200.0f);
    home.onClick.Add(panel, &FillLiquidPanel::OnClickCloseFillLiquidPanel);
    panel.turnHomeButton = home.Owner();

    Button& shop = AddSideButton(controls, "ShopButton", "shop", 488.0f, 200.0f);
    shop.onClick.Add(panel, &FillLiquidPanel::OnClickLiquidItemButton);
    panel.liquidItemButton = shop.Owner();

    AddEjectButton(controls, panel);
    AddContainerSale(controls, panel, *managers.liquidFactory);
    AddColourTray(controls, collection);
    AddOutOfPaintHints(controls, panel);
    return panel;
}

}  // namespace Content
