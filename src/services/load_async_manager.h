#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "platform/scene/scene_loader.h"

namespace OvridGame::Managers {

/// Loads a scene in the background and reports how far it has come.
class LoadAsyncManager : public Utilities::Singleton<LoadAsyncManager> {
public:
    using LoadAsyncEvent =
        std::function<void(float progress, bool isDone, const std::optional<SceneInfo>& loadedScene)>;

    /// From the next frame on, reports once a frame, and once more with the scene when it is there.
    void LoadSceneAsync(int sceneIndex, LoadAsyncEvent loadAsyncEvent);

    /// Whoever hears of the load under way. Each new load replaces them all with its own callback.
    Callbacks<float, bool, const std::optional<SceneInfo>&>& OnLoadAsyncEvent() { return _onLoadAsyncEvent; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine LoadScene(int sceneIndex, LoadAsyncEvent loadAsyncEvent);
    void OnSceneLoaded(const SceneInfo& scene);
    void OnAsyncOperation(SceneLoad& op);

    bool _isDone = false;
    std::optional<SceneInfo> _scene;
    Callbacks<float, bool, const std::optional<SceneInfo>&> _onLoadAsyncEvent;
    std::shared_ptr<SceneLoad> _async;
};

}  // namespace OvridGame::Managers
