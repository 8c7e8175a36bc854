/*
 * Checks the state machine's rules for starting, declaring transitions, changing state and calling
 * handlers. Door has handlers that log what they are told and which state is current, so the order
 * of calls can be read from the log. Bare has none and makes the protected operations callable
 * from the tests. A machine must be initialised with a registered state before transitions can be
 * declared or requested, and refusals are checked through both return values and messages.
 */
#include "fsm/finite_state_machine.h"

#include "support/test_game.h"

namespace Testing::Doors {

using OvridGame::FiniteStateMachineSystem::FiniteStateMachine;
using OvridGame::FiniteStateMachineSystem::FitsHandlerName;
using OvridGame::FiniteStateMachineSystem::StateId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The values are negative, have gaps and use a small underlying type, so states cannot be
// identified by their position in the enum.
enum class DoorState : std::int8_t { Shut = -1, Open = 4, Locked = 9 };
ENUM_NAMES(DoorState, Shut, Open, Locked)
using enum DoorState;

/// `Lit` shares its number with `Open`, and `Bright` with `Lit`.
enum class LampState { Off = 9, Lit = 4, Bright = 4 };
ENUM_NAMES(LampState, Off, Lit, Bright)

/// Has no handlers, and lets the tests do what only a subclass may.
struct Bare : FiniteStateMachine {
    using FiniteStateMachine::AddTransitionsToState;
    using FiniteStateMachine::ChangeCurrentState;
    using FiniteStateMachine::InitializeFiniteStateMachine;
    using FiniteStateMachine::IsLegalTransition;
};

// UpdateShut is protected and lives in a base class. Door lists it among its handlers without
// defining it, which checks that inherited handlers are found.
class Hinged : public Bare {
protected:
    void UpdateShut() { Log::Info("update shut"); }
};

class Door : public Hinged {
public:
    // Runs inside EnterOpen, so a test can act in the middle of a transition. It starts as a
    // lambda that does nothing because calling an empty std::function throws.
    std::function<void()> whileOpening = [] {};

private:
    // A handler's name is a phase followed by a state. Locked has none, and neither has leaving
    // Open; both must simply pass in silence.
    STATE_HANDLERS(EnterShut, UpdateShut, ExitShut, EnterOpen, UpdateOpen, FixedUpdateOpen, LateUpdateOpen)

    void Tell(std::string_view what, StateId other) const {
        // Also logs the current state during the handler. It is already set when the first enter
        // handler runs, since the optional value is dereferenced here.
        Log::Info("{} {} while {}", what, other.ToString(), CurrentState()->ToString());
    }
    // The enter and exit handlers vary on purpose: const or not, taking the state by value or by
    // const reference. All of these forms must be accepted.
    void EnterShut(StateId previous) const { Tell("shut after", previous); }
    void ExitShut(StateId next) { Tell("unshut for", next); }
    void EnterOpen(const StateId& previous) {
        Tell("open after", previous);
        whileOpening();
    }
    void UpdateOpen() { Log::Info("update open"); }
    void FixedUpdateOpen() { Log::Info("fixed open"); }
    void LateUpdateOpen() { Log::Info("late open"); }
};

// What STATE_HANDLERS refuses to compile.
static_assert(!FitsHandlerName<Door, void (Door::*)()>("EnterOpen"));
// Enter and exit handlers need a StateId argument, update handlers take none, and each must be a
// member function whose name starts with a known phase.
static_assert(!FitsHandlerName<Door, void (Door::*)(int)>("ExitOpen"));
static_assert(!FitsHandlerName<Door, void (Door::*)(StateId)>("LateUpdateOpen"));
static_assert(!FitsHandlerName<Door, void (*)(Door&)>("UpdateOpen"));
static_assert(!FitsHandlerName<Door, void (Door::*)()>("OnOpen"));

class FiniteStateMachineTest : public GameTest {
protected:
    std::vector<std::string> Told() { return game.Take(LogLevel::Info); }

    Ref<Door> door = Spawn<Door>();
    Ref<Bare> bare = Spawn<Bare>();
};

TEST_F(FiniteStateMachineTest, RunsTheCurrentStatesHandlersPrivateAndInheritedAlike) {
    // Initialising enters the first state and passes that same state as the previous one, hence
    // "shut after Shut".
    door->InitializeFiniteStateMachine<DoorState>(Shut);
    // Staying in a state by transition must be declared too. The next test leaves Shut out and is
    // refused.
    door->AddTransitionsToState(Shut, {Open, Shut});
    game.Step(1, 0.02f);
    EXPECT_THAT(Told(), ElementsAre("shut after Shut while Shut", "update shut"));

    EXPECT_TRUE(door->ChangeCurrentState(Shut));
    EXPECT_THAT(Told(), ElementsAre("unshut for Shut while Shut", "shut after Shut while Shut"));

    EXPECT_TRUE(door->ChangeCurrentState(Open));
    game.Step(1, 0.025f);
    // EnterOpen still sees Shut as current: the state changes only after the enter handler
    // returns. Within the frame, the fixed handler comes first and the late one last.
    EXPECT_THAT(Told(), ElementsAre("unshut for Open while Shut", "open after Shut while Shut", "fixed open",
                                    "update open", "late open"));

    // No transition from Open was declared, so only force lets this through.
    EXPECT_TRUE(door->ChangeCurrentState(Locked, true));
    game.Step(3);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(door->CurrentState(), Locked);
}

TEST_F(FiniteStateMachineTest, RefusesWhatIsNotDeclaredAndEvenByForceWhatIsNotRegistered) {
    door->InitializeFiniteStateMachine<DoorState>(Shut);
    // 7 is declared as a target but is no enumerator, so it was never registered as a state.
    door->AddTransitionsToState(Shut, {Open, DoorState{7}});
    // Drops the lines from initialising, so that the check at the end sees only what the refusals
    // caused.
    Told();
    // Locked and Shut are registered but not declared, 7 is declared but not registered, and -7 is
    // neither. Lit has the same number as Open but another type, so it is a different state.
    // Values without a name are printed as numbers.
    const struct {
        StateId target;
        bool forced;
        std::string name;
    } cases[] = {{Locked, false, "Locked"},
                 {Shut, false, "Shut"},
                 {DoorState{7}, false, "7"},
                 {DoorState{-7}, true, "-7"},
                 {LampState::Lit, true, "Lit"}};
    for (const auto& [target, forced, name] : cases) {
        EXPECT_FALSE(door->ChangeCurrentState(target, forced));
        EXPECT_THAT(game.TakeErrors(), ElementsAre("Testing.Doors.Door requests transition: Shut -> " + name +
                                                   " is not a defined transition."));
    }
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(door->CurrentState(), Shut);
}

TEST_F(FiniteStateMachineTest, EachDeclarationAddsTargetsAndOverwritesTheForceFlag) {
    bare->InitializeFiniteStateMachine<DoorState>(Shut);
    // Off has the same number as Locked, but its type was not registered. The call fails without
    // logging an error.
    EXPECT_FALSE(bare->AddTransitionsToState(LampState::Off, {Open}));
    // With the force flag, every registered state is a legal target even though the list is empty.
    // An unregistered one still is not.
    EXPECT_TRUE(bare->AddTransitionsToState(Shut, {}, true));
    EXPECT_TRUE(bare->IsLegalTransition(Shut, Locked));
    EXPECT_FALSE(bare->IsLegalTransition(Shut, DoorState{7}));

    // A repeated target is reported, but the call succeeds and Open is kept. The flag is left out
    // here, which switches it off again.
    EXPECT_TRUE(bare->AddTransitionsToState(Shut, {Open, Open}));
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("State: Shut already contains a transition for Open in Testing.Doors.Bare."));
    bare->AddTransitionsToState(Shut, {Shut});
    EXPECT_FALSE(bare->IsLegalTransition(Shut, Locked));
    // Open was declared two calls earlier, so later declarations add to the list and do not
    // replace it.
    EXPECT_TRUE(bare->ChangeCurrentState(Open));
    EXPECT_FALSE(bare->IsLegalTransition(Open, Shut));
}

TEST_F(FiniteStateMachineTest, ARequestFromInsideATransitionIsRefusedAndOnlyDebugModeTellsOfIt) {
    for (const bool debug : {false, true}) {
        door = Spawn<Door>();
        // Captures the `door` member by reference, so the request goes to the door spawned in this
        // round. Even force does not get through while a transition is running.
        door->whileOpening = [&] { EXPECT_FALSE(door->ChangeCurrentState(Locked, true)); };
        // Empties the log at the start of each round, so the final check sees only the round in
        // debug mode.
        Told();
        door->InitializeFiniteStateMachine<DoorState>(Shut, debug);
        EXPECT_TRUE(door->ChangeCurrentState(Open, true));
        EXPECT_EQ(door->CurrentState(), Open);
    }
    EXPECT_THAT(
        game.TakeWarnings(),
        ElementsAre("Testing.Doors.Door requests transition to state Locked when still transitioning."));
    // The order matters: the initialised message follows the enter handler, while the transition
    // message comes before the exit handler.
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("shut after"),
                                    "FiniteStateMachine : Testing.Doors.Door initialized with Shut state.",
                                    "Testing.Doors.Door transition: Shut -> Open.", HasSubstr("unshut"),
                                    HasSubstr("open after")));
}

TEST_F(FiniteStateMachineTest, AHandlerThatThrowsDoesNotJamTheMachine) {
    door->InitializeFiniteStateMachine<DoorState>(Shut);
    door->whileOpening = [] { throw std::runtime_error("stuck"); };
    EXPECT_THROW(door->ChangeCurrentState(Open, true), std::runtime_error);
    // The exception leaves EnterOpen before the new state is stored, so Shut remains current.
    EXPECT_EQ(door->CurrentState(), Shut);
    // Succeeds only if the mark for a running transition was cleared when the exception passed
    // through.
    EXPECT_TRUE(door->ChangeCurrentState(Locked, true));
}

TEST_F(FiniteStateMachineTest, DoesNothingUntilAnInitialisationSucceedsAndThenRefusesAnother) {
    const std::string notInitialized =
        "Testing.Doors.Bare: FiniteStateMachine is not initialized. You need to call "
        "InitializeFiniteStateMachine().";
    // Lit is not one of DoorState's values, so the machine stays uninitialised and a later attempt
    // is still allowed.
    bare->InitializeFiniteStateMachine<DoorState>(LampState::Lit);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Lit is not registered")));
    game.Step(2);
    EXPECT_FALSE(bare->CurrentState());
    EXPECT_FALSE(bare->AddTransitionsToState(Shut, {Open}));
    EXPECT_FALSE(bare->IsLegalTransition(Shut, Open));
    EXPECT_FALSE(bare->ChangeCurrentState(Open, true));
    // One error for each of the three calls above. The two frames stepped before them must add
    // none.
    EXPECT_EQ(game.TakeErrors(), std::vector(3, notInitialized));

    // Registration goes by value and fails at the second name of one; `Off` comes after that.
    bare->InitializeFiniteStateMachine<LampState>(LampState::Lit);
    EXPECT_THAT(Told(), ElementsAre("State Lit is already registered in Testing.Doors.Bare."));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(notInitialized));
    // Lit was registered before the failure and became the current state, yet the machine does not
    // count as initialised: the next call with DoorState is accepted.
    EXPECT_EQ(bare->CurrentState(), LampState::Lit);

    bare->InitializeFiniteStateMachine<DoorState>(Open);
    // After a success, another initialisation is refused and the state stays at Open.
    bare->InitializeFiniteStateMachine<DoorState>(Locked);
    EXPECT_THAT(
        game.TakeErrors(),
        ElementsAre("The FiniteStateMachine component on Testing.Doors.Bare is already initialized."));
    EXPECT_EQ(bare->CurrentState(), Open);
}

}  // namespace Testing::Doors
