/*
 * Builds the HUD piece by piece and hands the GamePanel a reference to whatever it has to show,
 * hide or rewrite later; taps go to methods of the panel or of the ColorManager. Each widget
 * becomes the last child of its parent, so the order of the calls decides what lies in front.
 * BuildGameScreen comes first and leaves the panel's money fields unset; AddMoneyCounter fills
 * them and has to follow once the rest is in place.
 */
#include "content/screens/game_screen.h"

#include "content/scenes/channels.h"
#include "content/scenes/play_managers.h"
#include "content/screens/kit/bob.h"
#include "content/screens/kit/hud_parts.h"
#include "content/screens/upgrade_cards.h"
#include "game/mixing/color_manager.h"
#include "ui/editor/editor_button.h"

namespace Content {

using namespace Theme;
using Game::Scripts::Mixora::ColorManager;
using Game::Scripts::UI::GamePanel;

namespace {

void AddTopBar(GamePanel& panel) {
    auto& root = panel.Owner();
    panel.settingsButton =
        AddButton(root, "SettingsButton", OnScreen(Edge::Top, 44, 48, 54, 54), Raised(White, 18.0f));
    AddIcon(panel.settingsButton->Owner(), "settings", 0.0f, 0.0f, 40.0f);
    panel.settingsButton->onClick.Add(panel, &GamePanel::SettingsButtonTapped);

    const LevelBanner banner = AddLevelBanner(root);
    panel.levelIndexText = banner.title;
    panel.levelProgressBar = banner.bar;
    panel.editorButton = banner.root;
    // The banner is also the panel's editor button, and the Selectable lets this otherwise plain
    // widget take presses.
    banner.root->Add<Selectable>();
    banner.root->Add<Game::Scripts::UI::Editors::EditorButton>().onPressedOverSeconds =
        Channels::EditorTriggerHeld();

    // Row 1 is centred at 48 + 56 * 1 = 104, which leaves row 0 free for the money.
    panel.colorLiterText = AddCounter(root, "Litres", "drop", 1).amount;

    panel.deviceTest =
        AddShape(root, "DeveloperMarker", OnScreen(Edge::Top, 44, 104, 54, 24), Low(Red, Round)).Owner();
    AddCaption(*panel.deviceTest, "Caption", Whole(), "DEV", 15.0f, Red);
}

// Called twice on one holder, for two looks of which one shows at a time. Both fill the holder and
// take its rectangle as their body.
Button& AddNextColourLook(SceneObject& holder, bool isAffordable) {
    Button& button =
        AddButton(holder, isAffordable ? "Affordable" : "Unaffordable", Whole(), Raised(White, 21.0f));
    button.body = holder.Get<RectTransform>();
    AddIcon(button.Owner(), "next_colour", 0.0f, -1.0f, 54.0f);

    // The tag hangs below the button and is part of it to a finger.
    Button& tag =
        AddButton(button.Owner(), "PriceTag", At(0, 40, 82, 27), Low(isAffordable ? Gold : Grey, 12.0f));
    tag.body = button.body;
    // Passes the tap on when it comes, so listeners added to the button later, as AddNextColour
    // does, hear taps on the tag too.
    tag.onClick.Add(button, [&button] { button.onClick.Invoke(); });
    AddIcon(tag.Owner(), "coin", -25.0f, 0.0f, 22.0f).look =
        isAffordable ? SpriteLook::Plain : SpriteLook::Grey;
    return button;
}

void AddNextColour(GamePanel& panel, ColorManager& colors) {
    auto& holder = AddWidget(panel.Owner(), "NextColour", OnScreen(Edge::Top, 488, 200, 66, 66));
    panel.nextColorButtonHandler = holder;

    Button& buy = AddNextColourLook(holder, true);
    buy.onClick.Add(colors, &ColorManager::NextColor);
    // Or a double tap would buy the colour after it, for whatever money is left.
    buy.onClick.Add(panel, &GamePanel::CheckNextColorPrice);
    // Exactly one look shows from the start, the greyed one, until the panel switches them.
    buy.Owner().SetActive(false);
    auto& greyed = AddNextColourLook(holder, false).Owner();

    panel.nextColorPurchasableImage = buy.Owner().Get<Image>();
    panel.nextColorUnpurchasableImage = greyed.Get<Image>();
    // The price belongs to the holder and not to a look, so one text serves both. It spans -13 to
    // 35 across, just right of the tag's coin, which spans -36 to -14.
    panel.nextColorPriceText = AddCaption(holder, "Price", At(11, 40, 48, 24), "", 18.0f, Gold);
    GreyWhileShown(greyed, *panel.nextColorPriceText);
}

void AddTapHint(GamePanel& panel) {
    auto& hint =
        AddHint(panel.Owner(), "TapHint", OnScreen(Edge::Bottom, 270, 690, 244, 34), "TAP TO SPEED UP");
    // Moves the text right to make room for the hand. The lookup relies on the name that AddHint
    // gives its label.
    hint.Find("Caption")->transform.SetLocalPosition({17.0f, 0.0f, 0.0f});
    Image& hand = AddIcon(hint, "hand", -98.0f, -2.0f, 48.0f);
    hand.GetTransform().SetLocalRotation(Euler({0.0f, 0.0f, 18.0f}));
    hand.Owner().Add<Bob>().reach = {1.0f, -2.5f};
    panel.tapToSpeed = hint;
}

void AddSaleBar(GamePanel& panel) {
    auto& bar =
        AddShape(panel.Owner(), "SaleBar", OnScreen(Edge::Bottom, 270, 766, 310, 72), Raised(White, 28.0f))
            .Owner();
    bar.Add<Selectable>();
    panel.fillColorBackground = bar;
    panel.colorImage = AddShape(bar, "Swatch", At(-117, 0, 48, 48), {.radius = Round});
    AddIcon(panel.colorImage->Owner(), "swirl", 0.0f, 0.0f, 48.0f);
    panel.colorPriceText = AddLabel(bar, "PaintValue", At(-44, 0, 86, 44), "0", 36.0f);

    // A sibling of the bar, not its child, so the panel can hide it alone. It is added later to
    // lie in front: it spans 276 to 414 across, within the bar's 115 to 425.
    Button& sell = AddButton(panel.Owner(), "SellButton", OnScreen(Edge::Bottom, 345, 765, 138, 52),
                             Glossy(Low(Green, 20.0f)));
    AddCaption(sell.Owner(), "Caption", Whole(), "SELL", 29.0f, Green);
    sell.onClick.Add(panel, &GamePanel::SellPaint);
    panel.sellButton = sell.Owner();
}

}  // namespace

// The colour manager is dereferenced here, so it must already be set in `managers`.
GamePanel& BuildGameScreen(SceneObject& canvas, const PlayManagers& managers) {
    auto& panel = AddWidget(canvas, "GamePanel").Add<GamePanel>();
    AddTopBar(panel);
    AddNextColour(panel, *managers.colorManager);
    AddTapHint(panel);
    AddSaleBar(panel);
    panel.incrementalArea = AddUpgradeCards(panel.Owner(), managers);
    return panel;
}

void AddMoneyCounter(GamePanel& panel) {
    const Counter money = AddCounter(panel.Owner(), "Money", "coin");
    panel.collectibleBarText = money.amount;
    panel.currencyImage = money.icon->GetTransform();
}

}  // namespace Content
