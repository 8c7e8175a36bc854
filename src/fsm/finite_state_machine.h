#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/prelude.h"
#include "fsm/state_handlers.h"
#include "fsm/state_id.h"

namespace OvridGame::FiniteStateMachineSystem {

/// The base of a component that runs as a state machine. Its states are the values of an enumeration.
/// For a state `Open` it may have the methods `EnterOpen(StateId previous)`, `ExitOpen(StateId next)`,
/// `UpdateOpen()`, `FixedUpdateOpen()` and `LateUpdateOpen()`, and lists those it has in `STATE_HANDLERS`.
///
/// Initialise it when it is created, then declare the transitions. A request that is refused changes
/// nothing and gives false. `BobScript` is a worked example.
class FiniteStateMachine : public Component {
public:
    /// Empty until initialised. During a transition it is still the old state.
    std::optional<StateId> CurrentState() const;

protected:
    FiniteStateMachine() = default;

    /// Registers every value of `T` and enters `initialState`, whose handler gets that state itself as
    /// the previous one. With `debug`, every transition is logged.
    template <NamedEnum T>
    void InitializeFiniteStateMachine(StateId initialState, bool debug = false) {
        std::vector<StateId> values;
        values.reserve(Enums::Entries<T>.size());
        for (const Enums::Entry<T>& entry : Enums::Entries<T>) values.emplace_back(entry.value);
        Initialize(std::move(values), initialState, debug);
    }

    /// Adds to the legal targets of `sourceState`. `forceTransition` makes every state a legal target,
    /// until the next call for that source.
    bool AddTransitionsToState(StateId sourceState, const std::vector<StateId>& transitions,
                               bool forceTransition = false);
    bool IsLegalTransition(StateId fromState, StateId toState) const;

    /// Runs the old state's exit handler, then the new state's enter handler. Refused from inside either.
    bool ChangeCurrentState(StateId newState, bool forceTransition = false);

    // An override calls these to keep the current state's handlers running.
    void Update() override { _onUpdate(*this); }
    void FixedUpdate() override { _onFixedUpdate(*this); }
    void LateUpdate() override { _onLateUpdate(*this); }

private:
    static void DoNothingUpdate(FiniteStateMachine& /*machine*/) {}
    static void DoNothingEnterExit(FiniteStateMachine& /*machine*/, StateId /*other*/) {}

    struct State {
        StateId name;
        FrameHandler updateMethod = DoNothingUpdate;
        FrameHandler fixedUpdateMethod = DoNothingUpdate;
        FrameHandler lateUpdateMethod = DoNothingUpdate;
        TransitionHandler enterMethod = DoNothingEnterExit;
        TransitionHandler exitMethod = DoNothingEnterExit;
        bool forceTransition = false;
        std::vector<StateId> transitions;
    };

    /// Written by `STATE_HANDLERS`.
    virtual std::span<const NamedHandler> Handlers() const { return {}; }

    template <class T>
    static T GetMethodInfo(const FiniteStateMachine& obj, std::string_view method, T fallback);

    void Initialize(std::vector<StateId> values, StateId initialState, bool debug);
    /// Logs an error when it is not.
    bool Initialized() const;
    bool CreateNewState(StateId newState);
    void TakeFrameHandlers();
    std::string ClassName() const;

    std::map<StateId, State> _states;
    const State* _currentState = nullptr;
    bool _inTransition = false;
    bool _initialized = false;
    bool _debugMode = false;
    FrameHandler _onUpdate = DoNothingUpdate;
    FrameHandler _onFixedUpdate = DoNothingUpdate;
    FrameHandler _onLateUpdate = DoNothingUpdate;
};

}  // namespace OvridGame::FiniteStateMachineSystem
