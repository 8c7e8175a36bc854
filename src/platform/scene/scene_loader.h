#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/callbacks.h"
#include "platform/core/service.h"
#include "platform/scene/scene.h"

namespace Platform {

/// Names a loaded scene.
struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

/// A scene load under way.
struct SceneLoad {
    int buildIndex = 0;
    float progress = 0.0f;  ///< 0 to 1.
    bool isDone = false;
    Callbacks<SceneLoad&> completed;  ///< After `SceneLoader::sceneLoaded`.
};

/// Replaces one scene with another. Only objects kept across scenes survive that.
class SceneLoader : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::SceneLoads;

    /// Runs once the new scene's components have been created, before they start.
    Callbacks<const SceneInfo&> sceneLoaded;

    const SceneInfo& ActiveScene() const { return _active; }

    /// The scene is built and started at the next point in a frame where loads finish. Throws for an index
    /// that names no scene.
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

    /// Takes the program's scenes and builds the first, now.
    void Open(std::vector<SceneRecipe> recipes);

    void Step() override;

private:
    void Build(int buildIndex);

    std::vector<SceneRecipe> _recipes;
    std::vector<std::shared_ptr<SceneLoad>> _pending;
    SceneInfo _active;
};

}  // namespace Platform
