/*
 * Drives a component through its life: `Refresh` compares what should be running with `_running`
 * and makes the calls that are due, while `Start` follows later from the world's queue. Frame
 * calls come only after the start, through one roster for each kind of call.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/time/routines.h"
#include "platform/time/timers.h"

namespace Platform {
namespace {

constexpr unsigned Bit(FrameCall call) {
    return 1U << static_cast<unsigned>(call);
}

}  // namespace

Transform& Component::GetTransform() const {
    return _owner->transform;
}

std::string_view Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag changes; the first `Refresh` on an active object then reads
    // it.
    if (_created) Refresh();
}

void Component::AddTimer(std::string_view name, float delay, float period, void (Component::*method)()) {
    Services::Get<Timers>().Start(*this, name, delay, period, method);
}

void Component::CancelTimer(std::string_view name) {
    Services::Get<Timers>().Cancel(*this, name);
}

void Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) {
        return Log::Error("{}: a routine cannot start on an inactive object", Name());
    }
    _hasRoutines = true;
    Services::Get<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) Services::Get<Routines>().Stop(*this);
}

void Component::Refresh() {
    auto& world = Services::Get<World>();
    if (!_created && _owner->IsActiveInHierarchy()) {
        _created = true;
        // Queued first, so that it starts before anything that its OnCreate makes.
        world.QueueStart(*this);
        Guarded(*this, [this] { OnCreate(); });
    }

    // Asked again, as `OnCreate` may have changed it.
    const bool isActive = _owner->IsActiveInHierarchy();
    if (!isActive) StopRoutines();
    if (_running == (isActive && _enabled)) return;

    // Flipped before the calls below, so that a nested `Refresh` made from them compares with the
    // new state.
    _running = !_running;
    if (_started) {
        SetInFrameCalls(_running);
    } else if (_running) {
        world.QueueStart(*this);
    }
    Guarded(*this, [this] { _running ? OnEnable() : OnDisable(); });
}

void Component::Start() {
    _startQueued = false;
    // No longer running when its turn came; `Refresh` queues it again once it runs.
    if (!_running) return;
    _started = true;
    // Joined before `OnStart`, so that a component which disables itself there is taken out again
    // and stays out.
    SetInFrameCalls(true);
    Guarded(*this, [this] { OnStart(); });
}

void Component::SetInFrameCalls(bool isIn) {
    for (const FrameCall call : {FrameCall::FixedUpdate, FrameCall::Update, FrameCall::LateUpdate}) {
        if (_declinedCalls & Bit(call)) continue;
        Roster<Component>& roster = Services::Get<World>().RosterOf(call);
        isIn ? roster.Add(*this) : roster.Remove(*this);
    }
}

void Component::Decline(FrameCall call) {
    // The bit outlasts the removal, so that enabling the component again does not put it back.
    _declinedCalls |= Bit(call);
    Services::Get<World>().RosterOf(call).Remove(*this);
}

}  // namespace Platform
