/*
 * Builds a table of states with their handlers and moves between them under a list of legal
 * transitions. Initialize looks the handlers up by name once and stores them in a State, so later
 * frames call plain function pointers. ChangeCurrentState checks a request, runs the exit and
 * enter handlers, and then swaps the current state and the cached frame handlers together.
 * Everything but CurrentState depends on a successful Initialize, and transitions can be added
 * only after it.
 */
#include "fsm/finite_state_machine.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace OvridGame::FiniteStateMachineSystem {
namespace {

bool Lists(const std::vector<StateId>& states, StateId state) {
    return std::ranges::find(states, state) != states.end();
}

/// Lowers the flag again even when a handler throws, or the machine would refuse every later change.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Sets false instead of restoring an earlier value, which is enough because ChangeCurrentState
    // returns before raising a flag that is already up.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

std::optional<StateId> FiniteStateMachine::CurrentState() const {
    return _currentState ? std::optional(_currentState->name) : std::nullopt;
}

bool FiniteStateMachine::AddTransitionsToState(StateId sourceState, const std::vector<StateId>& transitions,
                                               bool forceTransition) {
    if (!Initialized() || !_states.contains(sourceState)) return false;
    State& source = _states.at(sourceState);
    source.forceTransition = forceTransition;
    for (const StateId& target : transitions) {
        if (Lists(source.transitions, target)) {
            // A duplicate is logged and skipped but does not fail the call: {Walk, Walk} adds Walk
            // once and still gives true.
            Log::Error("State: {} already contains a transition for {} in {}.", sourceState.ToString(),
                       target.ToString(), ClassName());
        } else {
            source.transitions.push_back(target);
        }
    }
    return true;
}

bool FiniteStateMachine::IsLegalTransition(StateId fromState, StateId toState) const {
    // Both ends must be registered, even when the source allows every target.
    if (!Initialized() || !_states.contains(fromState) || !_states.contains(toState)) return false;
    const State& from = _states.at(fromState);
    return from.forceTransition || Lists(from.transitions, toState);
}

bool FiniteStateMachine::ChangeCurrentState(StateId newState, bool forceTransition) {
    if (!Initialized()) return false;
    // Without this, a handler could start a second change while the first is half done. The
    // refusal is silent unless debugging is on.
    if (_inTransition) {
        if (_debugMode) {
            Log::Warning("{} requests transition to state {} when still transitioning.", ClassName(),
                         newState.ToString());
        }
        return false;
    }

    const StateId oldState = _currentState->name;
    // Forcing skips the list of legal targets but not the check that the state exists, so the
    // lookup below cannot fail.
    if (!_states.contains(newState) || !(forceTransition || IsLegalTransition(oldState, newState))) {
        Log::Error("{} requests transition: {} -> {} is not a defined transition.", ClassName(),
                   oldState.ToString(), newState.ToString());
        return false;
    }

    if (_debugMode)
        Log::Info("{} transition: {} -> {}.", ClassName(), oldState.ToString(), newState.ToString());
    const RaisedFlag inTransition(_inTransition);
    const State& next = _states.at(newState);
    // Both handlers run before _currentState moves, so if either throws, the machine stays in the
    // old state with its old frame handlers.
    _currentState->exitMethod(*this, newState);
    next.enterMethod(*this, oldState);
    _currentState = &next;
    // The cached handlers must follow _currentState, or the old state's updates would go on
    // running. After a change made inside an update handler, the new one runs from the next call.
    TakeFrameHandlers();
    return true;
}

// Searches the subclass's table for the exact name and gives the fallback when it is not listed.
// std::get would throw on the wrong signature, but NameHandler has already tied the name's prefix
// to its signature at compile time.
template <class T>
T FiniteStateMachine::GetMethodInfo(const FiniteStateMachine& obj, std::string_view method, T fallback) {
    const std::span<const NamedHandler> handlers = obj.Handlers();
    const auto found = std::ranges::find(handlers, method, &NamedHandler::name);
    return found == handlers.end() ? fallback : std::get<T>(found->call);
}

void FiniteStateMachine::Initialize(std::vector<StateId> values, StateId initialState, bool debug) {
    if (_initialized) {
        return Log::Error("The FiniteStateMachine component on {} is already initialized.", ClassName());
    }
    // Raised before the states exist because CreateNewState refuses while it is down.
    _initialized = true;
    // _currentState points into _states, so it and the cached handlers are dropped before the map
    // is cleared.
    _currentState = nullptr;
    TakeFrameHandlers();
    _states.clear();
    std::ranges::sort(values);
    for (const StateId& value : values) _initialized = CreateNewState(value);

    if (!_states.contains(initialState)) {
        _initialized = false;
        return Log::Error("{}: the initial state {} is not registered.", ClassName(),
                          initialState.ToString());
    }
    // The map never moves its elements, so this pointer stays valid as long as the states are not
    // cleared. Unlike in a later change, it is set before the enter handler runs, which therefore
    // already sees the initial state as current.
    _currentState = &_states.at(initialState);
    _inTransition = false;
    _debugMode = debug;
    _currentState->enterMethod(*this, initialState);
    TakeFrameHandlers();
    if (_debugMode) {
        Log::Info("FiniteStateMachine : {} initialized with {} state.", ClassName(),
                  _currentState->name.ToString());
    }
}

bool FiniteStateMachine::Initialized() const {
    if (!_initialized) {
        Log::Error(
            "{}: FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine().",
            ClassName());
    }
    return _initialized;
}

bool FiniteStateMachine::CreateNewState(StateId newState) {
    if (!Initialized()) return false;
    const std::string name = newState.ToString();
    if (_states.contains(newState)) {
        Log::Info("State {} is already registered in {}.", name, ClassName());
        return false;
    }
    State state{newState};
    // For Walk this looks for "EnterWalk", and the lines below do the same with the other
    // prefixes. A handler that is not listed becomes one that does nothing, so the pointers are
    // never null.
    state.enterMethod = GetMethodInfo(*this, "Enter" + name, DoNothingEnterExit);
    state.updateMethod = GetMethodInfo(*this, "Update" + name, DoNothingUpdate);
    state.fixedUpdateMethod = GetMethodInfo(*this, "FixedUpdate" + name, DoNothingUpdate);
    state.lateUpdateMethod = GetMethodInfo(*this, "LateUpdate" + name, DoNothingUpdate);
    state.exitMethod = GetMethodInfo(*this, "Exit" + name, DoNothingEnterExit);
    _states.emplace(newState, std::move(state));
    return true;
}

void FiniteStateMachine::TakeFrameHandlers() {
    _onUpdate = _currentState ? _currentState->updateMethod : DoNothingUpdate;
    _onFixedUpdate = _currentState ? _currentState->fixedUpdateMethod : DoNothingUpdate;
    _onLateUpdate = _currentState ? _currentState->lateUpdateMethod : DoNothingUpdate;
}

std::string FiniteStateMachine::ClassName() const {
    // typeid on a polymorphic object gives its dynamic type, so messages name the subclass.
    return TypeName(typeid(*this));
}

}  // namespace OvridGame::FiniteStateMachineSystem
