#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/roster.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The engine's side of the scene: owns every object and makes the calls into their components.
/// Game code uses `SceneObject`, `Instantiate` and the functions of `find.h`.
class World : public Service {
public:
    /// Good until the hierarchy next changes.
    std::span<Transform* const> Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// A new object on which nothing is created until it is finished.
    SceneObject& BeginObject(std::string name, Transform* parent, const Placement& placement);
    void FinishObject(SceneObject& object);
    /// Finishes several at once, so that each can find the others while it is created.
    void FinishObjects(std::span<Transform* const> objects);

    void DestroyLater(SceneObject& object, float delay);
    void DestroyNow(SceneObject& object);
    /// Destroys all but the objects kept across scenes.
    void DestroyScene();
    void DestroyEverything();

    void StartPending();
    void RunCall(FrameCall call);
    void EndFrame();
    void AnnounceBackground();
    void AnnounceQuit();

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct Doomed {
        Ref<SceneObject> object;
        double due;
    };

    Roster<Component>& RosterOf(FrameCall call) { return _rosters[static_cast<std::size_t>(call)]; }
    void QueueStart(Component& component);
    void RefreshActivity(std::span<Transform* const> objects);
    void UpdateActiveFlags(SceneObject& object);
    void MarkDying(SceneObject& object, std::vector<SceneObject*>& dying);
    void Bury(SceneObject& object);
    void Announce(void (Component::*call)());

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
    std::array<Roster<Component>, 3> _rosters;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Component*> _toRefresh;  ///< A stack: nested activations each use its top part.
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;  ///< Destroyed; freed when the frame ends.
};

}  // namespace Platform
