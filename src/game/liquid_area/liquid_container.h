#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Platform {
class MeshCollider;
}
namespace Game::Scripts::Mixora {
class JellyFier;
}

namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems {

/// Sits on each container template. When it starts, it turns the container to jelly and makes it solid.
class LiquidContainer : public Component {
public:
    std::vector<Ref<SceneObject>> objectsAddJellyFier;
    /// Off in the template, so that the effector meets them only once the jelly is there.
    std::vector<Ref<MeshCollider>> containerMeshColliders;

private:
    void OnStart() override;

    std::vector<Ref<JellyFier>> _jellyFiers;
};

}  // namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems
