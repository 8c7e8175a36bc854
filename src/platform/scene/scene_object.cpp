/*
 * Carries out the changes to a scene object that involve the world or its components. Switching,
 * adding children and destroying all go through `World`, which updates activity for the whole
 * subtree, while contacts are passed to the object's own components by `Dispatch`.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/world.h"

namespace Platform {

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string name, const Placement& placement) {
    auto& world = Services::Get<World>();
    SceneObject& child = world.BeginObject(std::move(name), &transform, placement);
    // Under a parent that is still being built the child stays inactive, and finishing the root
    // reaches it later.
    world.FinishObject(child);
    return child;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    for (const Transform* child : transform._children) {
        if (child->Name() == name) return child->Owner();
        if (const auto found = child->Owner().Find(name)) return found;
    }
    return {};
}

void SceneObject::KeepAcrossScenes() {
    _keepAcrossScenes = true;
    // `DestroyScene` reads the flag on roots only, so a flagged child would still go with its
    // parent.
    transform.SetParent(nullptr);
}

void SceneObject::Destroy(float delay) {
    Services::Get<World>().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    Services::Get<World>().DestroyNow(*this);
}

void SceneObject::NotifyTrigger(TriggerPhase phase, Collider& other) {
    Dispatch<Component>([&](Component& component, Component&) {
        // Read at each component's turn, since an earlier callback may have changed it.
        if (!component._running) return;
        switch (phase) {
            case TriggerPhase::Enter: return component.OnTriggerEnter(other);
            case TriggerPhase::Stay: return component.OnTriggerStay(other);
            case TriggerPhase::Exit: return component.OnTriggerExit(other);
        }
    });
}

void SceneObject::NotifyCollision(const Collision& collision) {
    Dispatch<Component>([&](Component& component, Component&) {
        if (component._running) component.OnCollisionEnter(collision);
    });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // This also keeps `_components` from growing while `DestroyNow` walks it.
    if (_isDying) ThrowMissingObject();
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added.Refresh();
    return added;
}

void SceneObject::RefreshActivity() {
    Transform* const self = &transform;
    Services::Get<World>().RefreshActivity({&self, 1});
}

}  // namespace Platform
