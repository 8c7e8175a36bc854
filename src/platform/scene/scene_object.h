#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Platform {

/// How a new object starts out, in its parent's space.
struct Placement {
    Vec3 position;
    Vec3 rotation;  ///< Euler angles.
    Vec3 scale{1.0f};
    bool active = true;
};

enum class TriggerPhase { Enter, Stay, Exit };

/// Whether a search also looks into objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named thing in the scene: a transform and the components that make it what it is.
/// The scene owns it; keep hold of it with a `Ref`.
class SceneObject final : public Object {
public:
    Transform transform{*this};
    std::string tag;
    int layer = 0;  ///< 0 to 31; see `Layers`.

    std::string_view Name() const override { return _name; }

    /// The object's own switch.
    bool IsActive() const { return _activeSelf; }
    /// Its own switch and that of every ancestor. False while a scene or template is still being built.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// A new last child.
    SceneObject& AddChild(std::string name, const Placement& placement = {});

    /// Inside a scene's or template's function the component waits for that function to return, so its
    /// fields can be set. On a live object it is created at once.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component of that type, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !transform._parent ? own : transform._parent->Owner().GetInParent<T>();
    }

    /// The first on this object or below it, in hierarchy order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = Get<T>();
        for (const Transform* child : transform._children) {
            if (!found && child->Owner().IsSearched(search)) found = child->Owner().GetInChildren<T>(search);
        }
        return found;
    }

    /// All on this object and below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

    /// Calls `visit(T&, Component&)` for each created component of this object that is a `T`, which may
    /// be an interface. Each call is guarded like any other call from the engine.
    template <class T, class Visit>
    void Dispatch(Visit&& visit, Search search = Search::ActiveOnly) {
        for (std::size_t i = 0; i < _components.size() && IsAlive(); ++i) {
            if (!_activeInHierarchy && search == Search::ActiveOnly) return;
            Component& component = *_components[i];
            T* match = dynamic_cast<T*>(&component);
            if (match && component._created) Guarded(component, [&] { visit(*match, component); });
        }
    }

    /// The first object of that name below this one, in hierarchy order, active or not.
    Ref<SceneObject> Find(std::string_view name) const;

    /// Moves the object to the root, where it outlives every scene load.
    void KeepAcrossScenes();

    /// Destroys the object and all below it at the end of the frame, or of the frame in which `delay`
    /// seconds of game time have passed.
    void Destroy(float delay = 0.0f);
    /// The same, now. Its memory lasts to the end of the frame, so a component may do this to itself.
    void DestroyNow();

    // For the physics: passes a contact on to this object's enabled components.
    void NotifyTrigger(TriggerPhase phase, Collider& other);
    void NotifyCollision(const Collision& collision);

private:
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    bool IsSearched(Search search) const { return _activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Transform* child : transform._children) {
            if (child->Owner().IsSearched(search)) child->Owner().Collect(found, search);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();

    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _indexInWorld = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isBeingBuilt = false;  ///< Set on the root of what is being built; holds back all below it.
    bool _isDying = false;
    bool _keepAcrossScenes = false;
};

}  // namespace Platform
