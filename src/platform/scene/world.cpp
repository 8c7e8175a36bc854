/*
 * Owns the scene's objects and takes them from creation to release. A begun object is linked into
 * the hierarchy but held inactive; finishing it lifts the hold and tells its components.
 * Destruction marks a subtree, switches it off, calls `OnDestroy`, unlinks it and moves it to the
 * graveyard, which `EndFrame` empties. Component callbacks can re-enter most of this, so the loops
 * here work on copies, indices or `Ref`s.
 */
#include "platform/scene/world.h"

#include "platform/scene/find.h"
#include "platform/time/clock.h"

namespace Platform {

SceneObject& World::BeginObject(std::string name, Transform* parent, const Placement& placement) {
    if (parent && parent->Owner()._isDying) ThrowMissingObject();
    SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name)));
    object._indexInWorld = _objects.size() - 1;
    object._isBeingBuilt = true;
    object._activeSelf = placement.active;
    object.transform.Attach(parent);
    object.transform.SetLocalPosition(placement.position);
    object.transform.SetLocalRotation(Euler(placement.rotation));
    object.transform.SetLocalScale(placement.scale);
    return object;
}

void World::FinishObject(SceneObject& object) {
    object._isBeingBuilt = false;
    object.RefreshActivity();
}

void World::FinishObjects(std::span<Transform* const> objects) {
    // Every hold is lifted before the single refresh, so components of the first root already see
    // the later roots active.
    for (const Transform* object : objects) object->Owner()._isBeingBuilt = false;
    RefreshActivity(objects);
}

// All flags are set before any component hears of it, since the calls may change the hierarchy.
void World::RefreshActivity(std::span<Transform* const> objects) {
    // Entries below `first` belong to calls further up the stack. If 3 are there and this call
    // adds 2, it handles indices 3 and 4, then cuts back to 3. Indexing is needed because a nested
    // call may reallocate the vector.
    const std::size_t first = _toRefresh.size();
    for (const Transform* object : objects) UpdateActiveFlags(object->Owner());
    for (std::size_t i = first, end = _toRefresh.size(); i < end; ++i) _toRefresh[i]->Refresh();
    _toRefresh.resize(first);
}

void World::UpdateActiveFlags(SceneObject& object) {
    const Transform* parent = object.transform._parent;
    const bool active = object._activeSelf && !object._isBeingBuilt && !object._isDying &&
                        (!parent || parent->Owner()._activeInHierarchy);
    // Descendants depend on this flag, so if it stays the same, theirs do too. Switching an object
    // below an inactive parent ends here.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) _toRefresh.push_back(component.get());
    for (const Transform* child : object.transform._children) UpdateActiveFlags(child->Owner());
}

void World::DestroyLater(SceneObject& object, float delay) {
    // The entry holds a `Ref`, so the object may be destroyed by other means before it is due.
    _doomed.push_back({object, Services::Get<Clock>().now + delay});
}

void World::DestroyNow(SceneObject& object) {
    if (object._isDying) return;
    std::vector<SceneObject*> dying;
    MarkDying(object, dying);
    // With the subtree marked as dying, this turns its active flags off and refreshes the affected
    // components before any `OnDestroy`.
    object.RefreshActivity();
    for (const SceneObject* each : dying) {
        for (const auto& component : each->_components) {
            if (!component->_created) continue;
            // A deactivation further up the stack may still owe it its OnDisable.
            component->Refresh();
            Guarded(*component, [&] { component->OnDestroy(); });
        }
    }
    // Only the top is unlinked; the objects below keep their links within the dead subtree.
    object.transform.Detach();
    // Burying waits for the last `OnDestroy`, so no object of the subtree is retired while those
    // calls still run.
    for (SceneObject* each : dying) Bury(*each);
}

void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& dying) {
    // A child that is dying already is in the middle of its own destruction, further up the stack.
    if (std::exchange(object._isDying, true)) return;
    dying.push_back(&object);
    for (const Transform* child : object.transform._children) MarkDying(child->Owner(), dying);
}

void World::Bury(SceneObject& object) {
    for (const auto& component : object._components) component->Retire();
    object.transform.Retire();
    object.Retire();

    // Removes the object without a search by swapping it with the last one. Burying index 1 of 5
    // moves the object at index 4 to 1, so its stored index must change too. The order of
    // `_objects` is not kept.
    const std::size_t index = object._indexInWorld;
    _objects.back()->_indexInWorld = index;
    std::swap(_objects[index], _objects.back());
    _graveyard.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void World::DestroyScene() {
    // A copy, since each destruction changes `_roots`. A callback may also have moved a later root
    // under another object, hence the check for a parent; one destroyed meanwhile is turned away
    // by `DestroyNow`.
    for (const Transform* root : std::vector(_roots)) {
        if (!root->_parent && !root->Owner()._keepAcrossScenes) DestroyNow(root->Owner());
    }
}

void World::DestroyEverything() {
    // The scene goes first, so that it can still reach the managers as it does.
    DestroyScene();
    while (!_roots.empty()) DestroyNow(_roots.back()->Owner());
    _graveyard.clear();
}

void World::QueueStart(Component& component) {
    // The flag keeps a component from being queued twice.
    if (!std::exchange(component._startQueued, true)) _pendingStarts.emplace_back(component);
}

void World::StartPending() {
    // By index: what one start makes joins the end of the queue.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        // Gives null for a component destroyed since it was queued.
        if (Component* component = _pendingStarts[i].Get()) component->Start();
    }
    _pendingStarts.clear();
}

void World::RunCall(FrameCall call) {
    const auto run = [&](auto method) {
        RosterOf(call).ForEach([&](Component& component) { Guarded(component, [&] { method(component); }); });
    };
    switch (call) {
        case FrameCall::FixedUpdate: return run([](Component& component) { component.FixedUpdate(); });
        case FrameCall::Update: return run([](Component& component) { component.Update(); });
        case FrameCall::LateUpdate: return run([](Component& component) { component.LateUpdate(); });
    }
}

void World::EndFrame() {
    const double now = Services::Get<Clock>().now + Clock::Tolerance;
    // By index, because an `OnDestroy` may call `DestroyLater`. An entry added that way with no
    // delay is due at once and is handled in this same loop.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].object && _doomed[i].due <= now) DestroyNow(*_doomed[i].object);
    }
    // Drops entries by their dead object, not by their time, which also clears those destroyed
    // early by other means.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
    // Last, so that objects destroyed during the frame or in the loop above keep their memory
    // until here.
    _graveyard.clear();
}

void World::AnnounceBackground() {
    Announce(&Component::OnBackground);
}

void World::AnnounceQuit() {
    Announce(&Component::OnQuit);
}

// Only to components that have started: one that has yet to load its state must not save over it.
void World::Announce(void (Component::*call)()) {
    // The list is gathered before the first call, so a component in it may be gone by its turn.
    for (const Ref<Component>& ref : FindAllOfType<Component>()) {
        Component* component = ref.Get();
        if (component && component->_started) Guarded(*component, [&] { (component->*call)(); });
    }
}

}  // namespace Platform
