/*
 * Assembles the game as a project: a function that loads the assets and a builder for each of two
 * scenes. Building the Play scene runs in steps that hand one `PlayManagers` along, filling the
 * cameras and the liquid factory before the canvas and the wiring are given it.
 */
#include "content/scenes/game_project.h"

#include <utility>

#include "content/containers/container_assets.h"
#include "content/levels/level_templates.h"
#include "content/scenes/play_managers.h"
#include "content/scenes/play_wiring.h"
#include "content/scenes/stage.h"
#include "content/screens/play_canvas.h"
#include "content/screens/splash_screen.h"
#include "content/table/liquid_area.h"
#include "content/tuning/developer_settings.h"
#include "content/tuning/settings_assets.h"
#include "game/liquid_area/liquid_factory.h"
#include "services/camera_control.h"
#include "services/game_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"
#include "ui/panels/splash.h"

namespace Content {
namespace {

// The place of Play in `project.scenes` below; moving an entry there means changing this.
constexpr int PlaySceneIndex = 1;

void BuildSplashScene(Scene& scene) {
    BuildSplashScreen(scene);
    scene.Add("Splash").Add<Game::Scripts::UI::Splash>().sceneToLoad = PlaySceneIndex;
}

// Components are created, and then started, in the order of these calls.
void BuildPlayScene(Scene& scene) {
    PlayManagers managers = BuildPlayManagers(scene);

    const Stage stage = BuildStage(scene);
    managers.cameraControl->followerCamera = managers.followerCamera = stage.worksCamera;
    managers.cameraControl->liquidCamera = managers.liquidCamera = stage.tableCamera;
    managers.gameManager->LiquidFactory = managers.liquidFactory = BuildLiquidArea(scene);

    BuildPlayCanvas(scene, managers);
    // `BuildPlayManagers` does not set `gamePanel`, so the canvas has to come first.
    managers.menuManager->gamePanel->developerDeviceIds = DeveloperSettings::Current()->deviceIds;
    WirePlayScene(scene, managers);
}

}  // namespace

Project GameProject(AssetSource tuning) {
    Project project;
    // The function owns the tuning source, which must outlast this call.
    project.loadAssets = [tuning = std::move(tuning)] {
        AddLevelTemplates();
        AddSellImageTemplate();
        AddContainerAssets();
        AddSettingsAssets(tuning);
    };
    project.scenes = {{"Splash", BuildSplashScene}, {"Play", BuildPlayScene}};
    return project;
}

}  // namespace Content
