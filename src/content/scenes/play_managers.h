#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene.h"

namespace Platform {
class VirtualCamera;
}

namespace OvridGame::Managers {
class AnalyticsManager;
class CameraControl;
class FeedbackManager;
class GameManager;
class InputManager;
class MenuManager;
}  // namespace OvridGame::Managers

namespace Game::Scripts::Mixora {
class ColorManager;
class IncrementalManager;
namespace LiquidArea {
class LiquidFactory;
}
}  // namespace Game::Scripts::Mixora

namespace Content {

/// What the rest of the Play scene is wired to. While a scene is being built nothing in it is live, so a
/// manager's `Instance()` would make a second one: use these.
struct PlayManagers {
    Ref<OvridGame::Managers::MenuManager> menuManager;
    Ref<Game::Scripts::Mixora::ColorManager> colorManager;
    Ref<Game::Scripts::Mixora::IncrementalManager> incrementalManager;
    Ref<OvridGame::Managers::GameManager> gameManager;
    Ref<OvridGame::Managers::FeedbackManager> feedbackManager;
    Ref<OvridGame::Managers::AnalyticsManager> analyticsManager;
    Ref<OvridGame::Managers::InputManager> inputManager;
    Ref<OvridGame::Managers::CameraControl> cameraControl;

    Ref<VirtualCamera> followerCamera;
    Ref<VirtualCamera> liquidCamera;
    Ref<Game::Scripts::Mixora::LiquidArea::LiquidFactory> liquidFactory;
};

/// Adds the managers, in the order in which they must start. The cameras and the container shop are left
/// for the caller to fill in.
PlayManagers BuildPlayManagers(Scene& scene);

}  // namespace Content
