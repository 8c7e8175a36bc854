/*
 * Follows a scene load through two signals: `OnSceneLoaded` notes the scene, then
 * `OnAsyncOperation` ends the progress loop and sends the last report. That report carries the
 * scene only if `sceneLoaded` fires before `completed`. The fields serve one load at a time.
 */
#include "services/load_async_manager.h"

#include <utility>

namespace OvridGame::Managers {

void LoadAsyncManager::OnStart() {
    Services::Get<SceneLoader>().sceneLoaded.Add(*this, &LoadAsyncManager::OnSceneLoaded);
}

void LoadAsyncManager::OnDestroy() {
    Services::Get<SceneLoader>().sceneLoaded.Remove(*this);
}

void LoadAsyncManager::LoadSceneAsync(int sceneIndex, LoadAsyncEvent loadAsyncEvent) {
    StartRoutine(LoadScene(sceneIndex, std::move(loadAsyncEvent)));
}

Routine LoadAsyncManager::LoadScene(int sceneIndex, LoadAsyncEvent loadAsyncEvent) {
    co_await NextFrame();
    // Listeners added through `OnLoadAsyncEvent` before this point, even in the frame of the
    // request, are dropped here.
    _onLoadAsyncEvent = {};
    if (loadAsyncEvent) _onLoadAsyncEvent.Add(std::move(loadAsyncEvent));
    // A true left over from the previous load would end the loop below before its first report.
    _isDone = false;
    _scene.reset();

    _async = Services::Get<SceneLoader>().LoadAsync(sceneIndex);
    _async->completed.Add(*this, &LoadAsyncManager::OnAsyncOperation);
    while (!_isDone) {
        _onLoadAsyncEvent.Invoke(_async->progress, false, std::nullopt);
        co_await NextFrame();
    }
}

void LoadAsyncManager::OnSceneLoaded(const SceneInfo& scene) {
    _scene = scene;
}

void LoadAsyncManager::OnAsyncOperation(SceneLoad& op) {
    _isDone = true;
    _onLoadAsyncEvent.Invoke(op.progress, op.isDone, _scene);
    op.completed.Remove(*this);
}

}  // namespace OvridGame::Managers
