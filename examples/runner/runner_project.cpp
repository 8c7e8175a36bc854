/*
 * Wires the runner example together as a single scene. Loading the assets registers the game
 * settings and a level list whose only entry is the track. The scene builder then creates
 * managers, cameras and screens, and finally joins them through the level channels: a load resets
 * the panels and points the display at the new runner, a start and a success go on to the menus
 * and the feedback. The level itself is not built here but comes from the registered template.
 */
#include "examples/runner/runner_project.h"

#include "content/scenes/channels.h"
#include "content/scenes/common_managers.h"
#include "content/screens/kit/form_controls.h"
#include "content/screens/result_screens.h"
#include "content/screens/tutorial_screen.h"
#include "examples/runner/run_display.h"
#include "examples/runner/track.h"
#include "framework/settings/game_settings.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_settings.h"
#include "platform/graphics/camera.h"
#include "runner/obstacle_manager.h"
#include "services/camrig_shake.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"
#include "ui/panels/menu_manager.h"

namespace Examples {
namespace {

using namespace OvridGame::Levels;
using namespace OvridGame::Managers;
using Game::Settings::GameSettings;

void LoadAssets() {
    Resources::Add<GameSettings>(std::string(GameSettings::DefaultName), [](GameSettings& settings) {
        // Limits of 2.1 keep 0.7 between the player's middle and the road's edge at 2.8.
        settings.playerTransformClamp = {-2.1f, 2.1f};
        settings.followerSpeed = 8.0f;
        settings.relativeFollowDelay = 0.2f;
        settings.relativeSwipeSensibility = 14.0f;
        settings.relativeSwipeDeadZone = 0.0005f;
        settings.playerFollowDelay = 0.1f;
    });
    Resources::Add<LevelSettings>(std::string(LevelSettings::DefaultName), [](LevelSettings& settings) {
        settings.allLevelProtos = {AddTemplate("Levels/Track", BuildTrack)};
    });
}

VirtualCamera& BuildCameras(Scene& scene) {
    scene.Add("MainCamera").Add<Camera>();

    auto& object = scene.Add("FollowerCamera", {.rotation = {23.0f, 0.0f, 0.0f}});
    // From 7.5 up, a pitch of 23 degrees meets the road about 17.7 ahead of the camera, which is
    // 7.7 beyond the runner. He thus sits below the middle of the view and the coming obstacles
    // get the room.
    object.Add<FollowStage>().followOffset = {0.0f, 7.5f, -10.0f};
    object.Add<NoiseStage>().degrees = 0.4f;
    // No target is set yet, because the runner belongs to a level. RunDisplay assigns it on each
    // load.
    auto& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = 52.0f;
    object.Add<CamrigShake>();
    return camera;
}

void BuildScene(Scene& scene) {
    AddManager<PersistManager>(scene);
    AddInputManager(scene);
    auto& menus = AddManager<MenuManager>(scene);
    auto& feedback = AddManager<FeedbackManager>(scene);
    AddManager<LevelManager>(scene);
    AddManager<Game::Scripts::Play::Obstacles::ObstacleManager>(scene);

    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene);
    AddJoystick(canvas);  // The player expects one, and switches it off.
    auto& display = canvas.Add<RunDisplay>();
    display.camera = BuildCameras(scene);
    // Shifted to the middle: there are no counters here for the banner to make room for.
    display.banner = AddLevelBanner(AddWidget(canvas, "Hud", {{20.0f, 0.0f}, {}, Anchors::Stretch()}));
    // Must be assigned before the load channel is wired below, where the pointer is dereferenced.
    menus.tutorialPanel = BuildTutorialScreen(canvas, "TOUCH TO RUN", "Swipe sideways to steer");
    menus.levelSucceededPanel = BuildSuccessScreen(canvas);

    // The menu manager's own answer to a load needs the paint game's HUD.
    auto& loaded = When(canvas, Channels::LevelLoad());
    // Hiding comes before showing the tutorial; the other way round, the panel would be taken down
    // as soon as it appeared.
    loaded.Add(menus, &MenuManager::HideAllPanels);
    loaded.Add(*menus.tutorialPanel, &Game::Scripts::UI::TutorialPanel::Display);
    loaded.Add(display, &RunDisplay::OnLevelLoad);
    When(canvas, Channels::LevelStart()).Add(menus, &MenuManager::OnLevelStart);
    auto& succeeded = When(canvas, Channels::LevelSuccess());
    succeeded.Add(menus, &MenuManager::OnLevelSuccess);
    succeeded.Add(feedback, &FeedbackManager::OnLevelSuccess);
}

}  // namespace

Project RunnerProject() {
    return {.loadAssets = LoadAssets, .scenes = {{"Runner", BuildScene}}};
}

}  // namespace Examples
