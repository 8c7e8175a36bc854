/*
 * Begins the root objects of a scene and records them, so that the loader can finish them
 * together.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

namespace Platform {

SceneObject& Scene::Add(std::string name, const Placement& placement) {
    SceneObject& object = Services::Get<World>().BeginObject(std::move(name), nullptr, placement);
    _roots.push_back(&object.transform);
    return object;
}

}  // namespace Platform
