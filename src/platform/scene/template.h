#pragma once

#include <functional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Adds components and children to a new, empty object, and may place it.
using BuildFunction = std::function<void(SceneObject& root)>;

/// A recipe for an object, kept as an asset. Each copy takes the template's name.
class Template : public Asset {
public:
    BuildFunction build;
};

/// Registers a template among the `Resources`, under a path such as "Levels/Workshop".
Template& AddTemplate(std::string path, BuildFunction build);

/// Builds an object under `parent`, or at the root. Nothing is created until `build` has returned; then
/// `OnCreate` and `OnEnable` run in hierarchy order, inside this call. The result is dead if one of them
/// destroyed the object, and good until the end of the frame either way.
SceneObject& Instantiate(std::string name, const BuildFunction& build, Ref<Transform> parent = {});
SceneObject& Instantiate(const Template& source, Ref<Transform> parent = {});

/// At the root, moved to this place before anything in it is created.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation = {});

}  // namespace Platform
