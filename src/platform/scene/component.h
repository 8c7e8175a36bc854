#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace Platform {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// The three calls that come again and again.
enum class FrameCall { FixedUpdate, Update, LateUpdate };

/// One behaviour of a scene object. Content sets its public fields; the engine then makes the calls
/// below. An error thrown out of one is logged with the object's name, and the frame goes on.
class Component : public Object {
public:
    /// The object that carries this component. Not to be used in a constructor.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// The owner's name.
    std::string_view Name() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Calls `method` after `delay` seconds of game time, even while the object is inactive. Several
    /// timers may share a name, which must be a literal. They end with the component.
    template <std::derived_from<Component> Self>
    void StartTimer(std::string_view name, float delay, void (Self::*method)()) {
        AddTimer(name, delay, 0.0f, static_cast<void (Component::*)()>(method));
    }

    /// The same, and then again every `period` seconds, at most once a frame.
    template <std::derived_from<Component> Self>
    void StartRepeatingTimer(std::string_view name, float delay, float period, void (Self::*method)()) {
        AddTimer(name, delay, period, static_cast<void (Component::*)()>(method));
    }

    /// Cancels every timer of that name on this component.
    void CancelTimer(std::string_view name);

    /// Runs the routine up to its first wait, now. It stops when the object is deactivated or
    /// destroyed; on an inactive object it does not start, and an error is logged.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame, in creation order.
    virtual void OnStart() {}

    // A component that does not override one of these is visited once, and never again.
    virtual void FixedUpdate() { Decline(FrameCall::FixedUpdate); }
    virtual void Update() { Decline(FrameCall::Update); }
    virtual void LateUpdate() { Decline(FrameCall::LateUpdate); }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    /// On a phone, the last call that can be counted on: save here.
    virtual void OnBackground() {}
    virtual void OnQuit() {}

    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the object are still good during it.
    virtual void OnDestroy() {}

    void AddTimer(std::string_view name, float delay, float period, void (Component::*method)());

    /// Makes whichever of the create, enable and disable calls the present state asks for.
    void Refresh();
    void Start();
    void SetInFrameCalls(bool isIn);
    void Decline(FrameCall call);

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _startQueued = false;
    bool _started = false;
    bool _hasRoutines = false;
    std::uint8_t _declinedCalls = 0;
};

}  // namespace Platform
