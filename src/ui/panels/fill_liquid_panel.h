#pragma once

#include <string_view>
#include <vector>

#include "ui/panels/panel.h"

namespace Platform {
class Text;
}

namespace Game::Scripts::UI {

/// Takes the player to the liquid area and back, and holds that area's controls.
class FillLiquidPanel : public Panel {
public:
    static constexpr std::string_view DollarSymbol = "";  ///< Before the container's price.

    Ref<SceneObject> fillLiquidPanel;    ///< The controls of the liquid area.
    Ref<SceneObject> fillLiquidButton;   ///< In the paint view: the way in.
    Ref<SceneObject> liquidObjectPanel;  ///< The container shop.
    Ref<SceneObject> turnHomeButton;
    Ref<SceneObject> liquidItemButton;  ///< Opens the shop.
    Ref<SceneObject> sellableLiquidObject;
    Ref<SceneObject> unsellableLiquidObject;
    Ref<Text> sellableObjectPriceText;
    Ref<SceneObject> presseableEjectButton;
    Ref<SceneObject> unPresseableEjectButton;
    std::vector<Ref<SceneObject>> outOfColorFbObject;  ///< The hints that there is no paint to inject.

    // Into the liquid area, and out of it.
    void OnClickFillLiquidButton();
    void OnClickCloseFillLiquidPanel();

    // The container shop.
    void OnClickLiquidItemButton();
    void OnClickCloseLiquidItemPanel();

    void PressableEjectButton();
    void UnpressableEjectButton();

    void SellableLiquidObject();
    void UnSellableLiquidObject();
    /// A price above 0 can be sold.
    void UpdateSellableObjectPriceText(int price);

    void ThereIsLiquid();
    void NoLiquidLeft();

    // The button that leads to the liquid area.
    void HidePanelItems();
    void DisplayPanelItems();
};

}  // namespace Game::Scripts::UI
