/*
 * Shows money, paint and level progress, and hands the settings and editor taps to the listener.
 * Most updates read the current amounts from the managers when called, so a caller must change the
 * amount first and refresh the panel afterwards. Selling paint is the exception: there the panel
 * itself moves the money, lowers the paint value and resets the paint box.
 */
#include "ui/panels/game_panel.h"

#include <algorithm>

#include "framework/utilities/abbreviation_utility.h"
#include "game/levels/level_manager.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/paint_box.h"
#include "platform/application.h"
#include "platform/text/number_text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/collectible_manager.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "ui/panels/level_progress_bar.h"

namespace Game::Scripts::UI {

using namespace OvridGame::Managers;
using Mixora::ColorManager;

namespace {

void ShowMoney(Text& text, float amount) {
    text.SetText(std::string(GamePanel::DollarSymbol) +
                 OvridGame::Utilities::Extensions::AbbreviateNumber(amount));
}

}  // namespace

void GamePanel::OnStart() {
    Panel::OnStart();
    CheckSpecificDevice(developerDeviceIds);
    CheckNextColorPrice();
}

void GamePanel::CheckSpecificDevice(std::span<const std::string> deviceUniqueIds) {
    const std::string& id = Application::Current().Surroundings().device.uniqueIdentifier;
    // An empty list finds nothing, so the marker is hidden.
    deviceTest->SetActive(std::ranges::find(deviceUniqueIds, id) != deviceUniqueIds.end());
}

void GamePanel::UpdateCollectibleBar() {
    ShowMoney(*collectibleBarText, CollectibleManager::Instance().GetMoneyAmount());
}

void GamePanel::UpdateColorLiter(float liter) {
    colorLiterText->SetText(NumberText::Format(liter, "0.0").append(LiterKey));
}

// Reads the revenue as it stands now; `UpdateColorFill` calls this as well, so a new colour also
// refreshes the price.
void GamePanel::UpdateLiterPrice() {
    ShowMoney(*colorPriceText, GameManager::Instance().paintRevenue);
}

void GamePanel::UpdateColorFill(Color color) {
    constexpr float Opaque = 255.0f;  // Anything from 1 up shows as opaque.
    UpdateLiterPrice();
    // Ends a fade that is still running, so that two tweens do not pull the same image towards
    // different colours.
    Tweens::Kill(*colorImage);
    Tweens::Tint(*colorImage, color.WithAlpha(Opaque), 0.5f);
}

// The order matters. The wallet is paid while `paintRevenue` still holds the amount being sold,
// and `DecreaseColorPrice` comes before `UpdateColorFill`, which reads the revenue again for the
// price text.
void GamePanel::SellPaint() {
    GameManager& game = GameManager::Instance();
    CollectibleManager::Instance().AddAmount(game.paintRevenue, CollectibleItem::Type::Money);
    game.DecreaseColorPrice();
    UpdateColorFill(Color::White());
    OvridGame::Levels::LevelManager::Instance().CurrentLevel()->paintBox->ResetColor();
}

void GamePanel::CheckNextColorPrice() {
    const auto price = static_cast<float>(ColorManager::Instance().ActiveColorPrice());
    // Having exactly the price is enough: 100 in the wallet buys a colour at 100.
    const bool isAffordable = CollectibleManager::Instance().GetMoneyAmount() >= price;
    nextColorPurchasableImage->Owner().SetActive(isAffordable);
    nextColorUnpurchasableImage->Owner().SetActive(!isAffordable);
}

// Changes the price text only. Which look shows is up to `CheckNextColorPrice`, which asks
// `ColorManager` for the price rather than using this one.
void GamePanel::SetNextColorContent(Ref<Sprite> /*nextColorImage*/, int price) {
    ShowMoney(*nextColorPriceText, static_cast<float>(price));
}

void GamePanel::CloseColorContent() {
    nextColorButtonHandler->SetActive(false);
}

void GamePanel::ShowTapToSpeed() {
    tapToSpeed->SetActive(true);
}

void GamePanel::CloseTapToSpeed() {
    tapToSpeed->SetActive(false);
}

void GamePanel::HidePanelItems() {
    // A braced list needs one common type, and these five are all `Ref<SceneObject>`. A widget
    // such as `settingsButton` cannot simply be added.
    for (const auto& item :
         {nextColorButtonHandler, tapToSpeed, incrementalArea, sellButton, fillColorBackground}) {
        item->SetActive(false);
    }
}

void GamePanel::DisplayPanelItems() {
    incrementalArea->SetActive(true);
    // True while a further colour exists. With 5 colours, index 3 gives 4 < 5 and shows the
    // control, while index 4 gives 5 < 5 and leaves it as it was, hidden after `HidePanelItems`.
    if (ColorManager::Instance().ActiveColorIndex() + 1 < std::ssize(Enums::Entries<Mixora::ColorType>)) {
        nextColorButtonHandler->SetActive(true);
    }
    sellButton->SetActive(true);
    fillColorBackground->SetActive(true);
}

// The text and the number arrive separately and are not compared, so the caller has to keep them
// in step.
void GamePanel::UpdateLevelIndex(std::string_view displayingLevelText, int displayingLevelIndex) {
    levelIndexText->SetText(displayingLevelText);
    levelProgressBar->UpdateLevelIndex(displayingLevelIndex);
}

void GamePanel::UpdateProgressBar(float newProgress) {
    levelProgressBar->UpdateProgressBar(newProgress);
}

void GamePanel::DisplaySettingsButton(bool display) {
    // The button is a component, so its owner is what gets switched.
    settingsButton->Owner().SetActive(display);
}

void GamePanel::SettingsButtonTapped() {
    // The listener must be set before a tap arrives; `MenuManager::OnStart` does that.
    listener->GamePanelSettingsButtonTapped(*this);
    FeedbackManager::Instance().PlaySound();
}

void GamePanel::EditorButtonTapped() {
    listener->GamePanelEditorButtonTapped(*this);
}

}  // namespace Game::Scripts::UI
