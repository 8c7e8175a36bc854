#include "content/screens/play_canvas.h"

#include "content/scenes/play_managers.h"
#include "content/screens/collection_screen.h"
#include "content/screens/editor_screen.h"
#include "content/screens/game_screen.h"
#include "content/screens/kit/cover.h"
#include "content/screens/kit/widget_kit.h"
#include "content/screens/liquid_screen.h"
#include "content/screens/result_screens.h"
#include "content/screens/settings_screen.h"
#include "content/screens/shop_screen.h"
#include "content/screens/tutorial_screen.h"
#include "platform/scene/template.h"
#include "ui/editor/editor_panel.h"
#include "ui/panels/menu_manager.h"

namespace Content {

// From the back to the front.
void BuildPlayCanvas(Scene& scene, const PlayManagers& managers) {
    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene);
    auto& menu = *managers.menuManager;

    menu.myColorPanel = BuildCollectionPanel(canvas);
    menu.fillLiquidPanel = BuildLiquidScreen(canvas, managers, *menu.myColorPanel);

    // The shop dims all of the HUD but the money.
    menu.gamePanel = BuildGameScreen(canvas, managers);
    AddShopView(menu.gamePanel->Owner(), *menu.fillLiquidPanel, *managers.liquidFactory);
    AddMoneyCounter(*menu.gamePanel);

    // It stands in front of the tap hint, which would only repeat it.
    menu.tutorialPanel = BuildTutorialScreen(canvas, "TAP TO START", "Sell your paint, buy upgrades");
    // Its advice is about the paint view.
    menu.fillLiquidPanel->fillLiquidPanel->Add<Cover>().hidden =
        menu.tutorialPanel->Owner().Find("TutorialCard");

    AddCollectionView(canvas, *menu.myColorPanel);
    menu.settingsPanel = BuildSettingsScreen(canvas);
    menu.levelSucceededPanel = BuildSuccessScreen(canvas);
    menu.levelFailedPanel = BuildFailureScreen(canvas);
    menu.editorPanel = BuildEditorScreen(canvas, managers);
}

void AddSellImageTemplate() {
    AddTemplate("Pools/SellImage", [](SceneObject& root) {
        root.Add<RectTransform>().size = Vec2(47.0f);
        root.Add<Image>().sprite = IconSprite("coin");
    });
}

}  // namespace Content
