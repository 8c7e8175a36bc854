/*
 * Replaces scenes from a list of recipes. `LoadAsync` only checks the index and queues a request;
 * `Step` then builds each request in order, reports it and starts the pending components. `Open`
 * builds the first recipe at once, with no `SceneLoad` to report to.
 */
#include "platform/scene/scene_loader.h"

#include <utility>

#include "platform/scene/world.h"

namespace Platform {

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(_recipes)) {
        throw ArgumentOutOfRangeError("buildIndex", std::to_string(buildIndex));
    }
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    return _pending.emplace_back(std::move(load));
}

void SceneLoader::Open(std::vector<SceneRecipe> recipes) {
    _recipes = std::move(recipes);
    if (!_recipes.empty()) Build(0);
}

void SceneLoader::Step() {
    // The queue is emptied before the loop, so a load requested by a callback in here waits for
    // the next `Step`.
    for (const auto& load : std::exchange(_pending, {})) {
        try {
            Build(load->buildIndex);
            load->progress = 1.0f;
            load->isDone = true;
            load->completed.Invoke(*load);
        } catch (const std::exception& error) {
            LogFailure(_active.name, error);
        }
        // Left to the next frame, the scene would be drawn once as it was built, before it has set itself up.
        Services::Get<World>().StartPending();
    }
}

void SceneLoader::Build(int buildIndex) {
    const SceneRecipe& recipe = _recipes[static_cast<std::size_t>(buildIndex)];
    auto& world = Services::Get<World>();
    world.DestroyScene();
    // Set before the recipe runs, so that a recipe that throws is logged under its own name.
    _active = {buildIndex, recipe.name};

    Scene scene;
    recipe.build(scene);
    world.FinishObjects(scene._roots);
    sceneLoaded.Invoke(_active);
}

}  // namespace Platform
