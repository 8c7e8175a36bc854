/*
 * Builds the managers of the Play scene, one object each, and gathers references to those that
 * later steps are wired to. Small helpers fill managers from the price settings, the colour asset
 * and the pool templates, so those assets must be loaded before the scene is built. The order of
 * calls is the order in which the managers start, which makes it part of the behaviour.
 */
#include "content/scenes/play_managers.h"

#include <memory>

#include "content/levels/level_templates.h"
#include "content/scenes/common_managers.h"
#include "content/tuning/prices.h"
#include "game/levels/level_manager.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/incremental_manager.h"
#include "game/mixing/pool_manager.h"
#include "game/mixing/touch_detector.h"
#include "game/mixing/virtual_feedback_manager.h"
#include "services/analytics_manager.h"
#include "services/camera_control.h"
#include "services/collectible_manager.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "services/input_manager.h"
#include "services/language_manager.h"
#include "services/persist_manager.h"
#include "services/save_data.h"
#include "services/sound_manager.h"
#include "ui/panels/menu_manager.h"

namespace Content {

using namespace Game::Scripts::Mixora;
using namespace OvridGame::Managers;

namespace {

ColorManager& AddColorManager(Scene& scene) {
    auto& manager = AddManager<ColorManager>(scene);
    manager.colors = Resources::Load<Colors>(Colors::DefaultName);
    manager.colorProb = Prices::Current()->nextColors;
    return manager;
}

IncrementalManager& AddIncrementalManager(Scene& scene) {
    auto& manager = AddManager<IncrementalManager>(scene);
    for (const Block& block : Prices::Current()->upgrades) {
        // Each block is copied, so setting a value in the manager's block leaves the shared price
        // settings as they were. The order of the settings is kept.
        manager.blocks.push_back(std::make_shared<Block>(block));
    }
    return manager;
}

void AddPoolManager(Scene& scene) {
    auto& manager = AddManager<PoolManager>(scene);
    const auto addPool = [&](const std::string& name, int size) {
        // The name serves twice: "Drip" is both the pool's name and the template at "Pools/Drip".
        manager.pools.push_back({name, Resources::Load<Template>("Pools/" + name), size});
    };
    addPool("Drip", 256);  // At top speed a pigment has five drops in the air, and a ring can be large.
    addPool("VirtualFeedback", 16);
    addPool("SellImage", 24);
}

void AddVirtualFeedbackManager(Scene& scene) {
    auto& manager = AddManager<VirtualFeedbackManager>(scene);
    PlaceIncomeText(manager);
    manager.createMoneyAmount = 12;
    manager.moneySpawnVector = {-110.0f, 110.0f};
}

}  // namespace

// `followerCamera`, `liquidCamera` and `liquidFactory` come back unset; nothing may dereference
// them until `BuildPlayScene` has filled them in.
PlayManagers BuildPlayManagers(Scene& scene) {
    PlayManagers managers;
    AddManager<PersistManager>(scene);
    managers.menuManager = AddManager<MenuManager>(scene);
    managers.colorManager = AddColorManager(scene);
    managers.incrementalManager = AddIncrementalManager(scene);
    AddWallet(scene);
    managers.gameManager = AddManager<GameManager>(scene);

    AddManager<SaveData>(scene);
    AddSoundManager(scene);
    managers.feedbackManager = AddManager<FeedbackManager>(scene);
    managers.analyticsManager = AddManager<AnalyticsManager>(scene);
    AddManager<LanguageManager>(scene);
    managers.inputManager = AddInputManager(scene);
    managers.cameraControl = AddManager<CameraControl>(scene);
    AddPoolManager(scene);
    // The duration can be set after the component is made, since nothing is live while the scene
    // is being built.
    AddManager<TouchDetector>(scene).countDownDuration = 1.5f;
    AddVirtualFeedbackManager(scene);

    // Last: it makes a level as it starts, and the level reads what the others have loaded.
    AddManager<OvridGame::Levels::LevelManager>(scene);
    return managers;
}

}  // namespace Content
