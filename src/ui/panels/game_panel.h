#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Game::Scripts::UI {

class LevelProgressBar;

/// The HUD of the paint works. It watches nothing: whoever changes a value tells it.
class GamePanel : public Panel {
public:
    static constexpr std::string_view DollarSymbol = "";  ///< Before every amount of money.
    static constexpr std::string_view LiterKey = "毫升";  ///< After the litres.

    Ref<Button> settingsButton;
    Ref<Text> levelIndexText;
    Ref<SceneObject> editorButton;
    Ref<LevelProgressBar> levelProgressBar;
    Ref<Text> collectibleBarText;  ///< The money.
    Ref<SceneObject> deviceTest;   ///< The marker that shows on developers' devices.
    Ref<SceneObject> tapToSpeed;
    Ref<SceneObject> incrementalArea;
    Ref<Transform> currencyImage;  ///< Where flying coins go.
    Ref<Image> colorImage;         ///< The swatch of the paint in the bucket.
    Ref<Text> colorPriceText;      ///< The paint value not yet sold.
    Ref<Text> colorLiterText;
    Ref<SceneObject> sellButton;
    Ref<SceneObject> fillColorBackground;
    Ref<SceneObject> nextColorButtonHandler;  ///< Holds both looks of the next-colour control, and its price.
    Ref<Image> nextColorPurchasableImage;
    Ref<Image> nextColorUnpurchasableImage;
    Ref<Text> nextColorPriceText;
    Ref<IGamePanel> listener;

    std::vector<std::string> developerDeviceIds;

    /// Shows the developer marker when this device is in the list, and hides it otherwise.
    void CheckSpecificDevice(std::span<const std::string> deviceUniqueIds);

    void UpdateCollectibleBar();
    void UpdateColorLiter(float liter);
    void UpdateLiterPrice();
    /// Fades the swatch to the colour, always opaque, and refreshes the paint value.
    void UpdateColorFill(Color color);

    /// Pays the paint value into the wallet and empties the bucket.
    void SellPaint();

    /// Shows whichever look of the next-colour control fits the player's money.
    void CheckNextColorPrice();
    /// The sprite is not used.
    void SetNextColorContent(Ref<Sprite> nextColorImage, int price);
    void CloseColorContent();

    void ShowTapToSpeed();
    void CloseTapToSpeed();

    // What belongs to the paint view alone. The hint does not come back with the rest.
    void HidePanelItems();
    void DisplayPanelItems();

    void UpdateLevelIndex(std::string_view displayingLevelText, int displayingLevelIndex);
    void UpdateProgressBar(float newProgress);

    void DisplaySettingsButton(bool display);
    void SettingsButtonTapped();
    void EditorButtonTapped();

private:
    void OnStart() override;
};

}  // namespace Game::Scripts::UI
