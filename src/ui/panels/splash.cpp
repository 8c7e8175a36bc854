/*
 * Starts an asynchronous load of the scene at `sceneToLoad` when the component starts, with a
 * callback that ignores progress and completion.
 */
#include "ui/panels/splash.h"

#include "platform/scene/scene_loader.h"
#include "services/load_async_manager.h"

namespace Game::Scripts::UI {

void Splash::OnStart() {
    OvridGame::Managers::LoadAsyncManager::Instance().LoadSceneAsync(
        sceneToLoad, [](float /*progress*/, bool /*isDone*/, const std::optional<SceneInfo>& /*scene*/) {});
}

}  // namespace Game::Scripts::UI
