#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// What a scene's function builds into. Nothing is created until that function has returned.
class Scene {
public:
    /// A new object at the root, after those added before it.
    SceneObject& Add(std::string name, const Placement& placement = {});

private:
    friend class SceneLoader;

    std::vector<Transform*> _roots;
};

struct SceneRecipe {
    std::string name;
    std::function<void(Scene&)> build;
};

}  // namespace Platform
