/*
 * Makes live objects from build functions. A root is begun, the function fills it in while it is
 * held inactive, and finishing it brings the whole subtree to life together.
 */
#include "platform/scene/template.h"

#include "platform/assets/resources.h"
#include "platform/scene/world.h"

namespace Platform {

Template& AddTemplate(std::string path, BuildFunction build) {
    return Resources::Add<Template>(std::move(path),
                                    [&](Template& added) { added.build = std::move(build); });
}

SceneObject& Instantiate(std::string name, const BuildFunction& build, Ref<Transform> parent) {
    auto& world = Services::Get<World>();
    SceneObject& root = world.BeginObject(std::move(name), parent.Get(), {});
    try {
        build(root);
    } catch (...) {
        // Otherwise the half-built root would stay in the hierarchy, held inactive for good.
        root.DestroyNow();
        throw;
    }
    world.FinishObject(root);
    return root;
}

SceneObject& Instantiate(const Template& source, Ref<Transform> parent) {
    return Instantiate(std::string(source.Name()), source.build, parent);
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation) {
    // Placing the copy after the template's own function makes this position and rotation win over
    // any set there, while the template's scale stays.
    return Instantiate(std::string(source.Name()), [&](SceneObject& root) {
        source.build(root);
        root.transform.SetLocalPosition(position);
        root.transform.SetLocalRotation(rotation);
    });
}

}  // namespace Platform
