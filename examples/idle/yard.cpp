/*
 * Sets up the idle example as two scenes that run one after the other. Loading the assets
 * registers the settings, the fading layer and the economy, which the scene builders then refer
 * to. The first scene creates the managers and a splash that leads to the yard by its scene index.
 * The yard places grounds, machines, loose drops and the porter, and then the camera and the
 * screen, whose counters read the inventory's totals.
 */
#include "examples/idle/yard.h"

#include <fmt/format.h>

#include "content/scenes/common_managers.h"
#include "content/screens/kit/form_controls.h"
#include "content/screens/kit/hud_parts.h"
#include "examples/idle/economy.h"
#include "examples/idle/grounds.h"
#include "examples/idle/machines.h"
#include "examples/idle/pickups.h"
#include "examples/idle/porter.h"
#include "examples/idle/total_label.h"
#include "examples/idle/units.h"
#include "framework/settings/game_settings.h"
#include "framework/utilities/unique_id.h"
#include "idle/inventory/idle_inventory.h"
#include "platform/camera/virtual_camera.h"
#include "platform/graphics/camera.h"
#include "services/persist_manager.h"
#include "ui/panels/splash.h"

namespace Examples {
namespace {

using OvridGame::IdleSystem::IdleInventory;

// The splash loads by position, so this must match the place of "Yard" in the scene list of
// YardProject.
constexpr int YardSceneIndex = 1;
constexpr float CameraDistance = 44.0f;

void LoadAssets() {
    Resources::Add<Game::Settings::GameSettings>("GameSettings");
    Layers::Define(FadingLayer, "Fading");
    AddEconomy();
}

void BuildInventoryScene(Scene& scene) {
    AddManager<OvridGame::Managers::PersistManager>(scene);
    AddManager<IdleInventory>(scene).itemRefs = {.availableCurrencies = {Economy::Drop(), Economy::Coin()},
                                                 .availableProducers = {Economy::Pump(), Economy::Press()}};
    scene.Add("Loader").Add<Game::Scripts::UI::Splash>().sceneToLoad = YardSceneIndex;
}

/// The porter stays in the middle of the view, so the ray along it meets whatever hides him.
void AddCamera(Scene& scene, OvridGame::IdleSystem::Objects::IdlePlayer& porter) {
    const Vec3 angles(ViewPitch, 0.0f, 0.0f);
    // Steps back from the porter against the view direction, so that he is on the camera's axis at
    // any pitch. With no pitch the offset would be (0, 0, -44).
    const Vec3 offset = Euler(angles) * Axis::Forward * -CameraDistance;
    const Placement start{.position = porter.GetTransform().Position() + offset, .rotation = angles};

    auto& viewpoint = scene.Add("FollowerCamera", start);
    viewpoint.Add<FollowStage>().followOffset = offset;
    viewpoint.Add<VirtualCamera>().follow = porter.GetTransform();
    scene.Add("MainCamera", start).Add<Camera>();

    // The ray starts at the viewpoint and is exactly as long as the camera's distance, so it ends
    // at the porter and does not reach things behind him. The mask limits it to the fading layer.
    // All three values must be set here, since BuildPorter knows no camera.
    porter.rayCaster->startTransform = viewpoint.transform;
    porter.rayCaster->rayLength = CameraDistance;
    porter.rayCaster->layerMask = Layers::Mask(FadingLayer);
}

void AddTotal(SceneObject& canvas, std::string name, std::string_view icon, int row,
              Ref<OvridGame::IdleSystem::Currency> currency) {
    Text& amount = *AddCounter(canvas, std::move(name), icon, row).amount;
    auto& total = amount.Owner().Add<TotalLabel>();
    total.currency = currency;
    total.label = amount;
}

void AddScreen(Scene& scene) {
    AddEventSystem(scene);
    auto& canvas = AddCanvas(scene);
    AddInputManager(scene).joystick = AddJoystick(canvas);
    AddTotal(canvas, "Coins", "coin", 0, Economy::Coin());
    AddTotal(canvas, "Drops", "drop", 1, Economy::Drop());
    AddHint(canvas, "Hint", OnScreen(Edge::Bottom, 270, 918, 420, 36), "DROPS BUILD AND FEED A COIN PRESS");
}

void BuildYardScene(Scene& scene) {
    BuildGrounds(scene.Add("Grounds"));
    BuildWall(scene.Add("Wall", {.position = {2.4f, 0.0f, -4.2f}}));
    BuildPump(scene.Add("Pump", {.position = {-2.9f, 0.0f, 2.6f}}));
    BuildPressSlot(scene.Add("Slot", {.position = {2.0f, 0.0f, 2.6f}}));
    auto& pickups = scene.Add("Pickups").Add<Pickups>();
    for (const Vec3& place : {Vec3(-2.0f, 0.0f, -0.9f), Vec3(-3.3f, 0.0f, -2.2f), Vec3(-2.0f, 0.0f, -3.5f)}) {
        auto& drop = scene.Add("LooseDrop", {.position = place});
        BuildLooseDrop(drop);
        // The id uses the count before the drop is added, which gives LooseDrop0, LooseDrop1 and
        // LooseDrop2. It therefore follows the order of the places above: reordering them gives an
        // existing id to another drop.
        drop.Add<OvridGame::Utilities::UniqueId>().uniqueId =
            fmt::format("LooseDrop{}", pickups.units.size());
        pickups.units.push_back(drop.Get<OvridGame::IdleSystem::Objects::ResourceItem>());
    }
    // Half of 1.6 puts his origin at 0.8 and his feet on the ground. He has to exist before the
    // camera, which takes its start position from him.
    AddCamera(scene, BuildPorter(scene.Add("Porter", {.position = {0.0f, PorterHeight / 2.0f, -1.0f}})));
    AddScreen(scene);
}

}  // namespace

Project YardProject() {
    return {.loadAssets = LoadAssets,
            .scenes = {{"Inventory", BuildInventoryScene}, {"Yard", BuildYardScene}}};
}

}  // namespace Examples
