/*
 * Runs a character that logs what he does and is steered by key presses. OnCreate sets up the
 * states and then the legal moves. Update lets the current state's handler run first, then turns
 * key presses into requests that the base class accepts or refuses.
 */
#include "fsm/bob_script.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace OvridGame::FiniteStateMachineSystem::Example {
namespace {

using enum BobStates;

constexpr float AttackSeconds = 1.0f;

bool WasPressed(Key key) {
    return Input::KeyState(key).pressed;
}

}  // namespace

void BobScript::OnCreate() {
    // Has to come first, because AddTransitionsToState refuses while the machine is not
    // initialised.
    InitializeFiniteStateMachine<BobStates>(BobStates::Start);
    AddTransitionsToState(BobStates::Start, {Walk});
    AddTransitionsToState(Walk, {Run, Attack, Pause, Die});
    AddTransitionsToState(Run, {Walk, Attack, Pause, Die});
    AddTransitionsToState(Attack, {Walk, Run, Pause, Die});
    AddTransitionsToState(Pause, {Walk, Attack, Run});
    AddTransitionsToState(Die, {BobStates::Start});
}

void BobScript::Update() {
    FiniteStateMachine::Update();
    // Pause does not list itself as a target, so without the second test another P would log an
    // error. Keys pressed in the same frame act in turn: P and A while walking pause him, then
    // start an attack.
    if (WasPressed(Key::P) && CurrentState() != Pause) ChangeCurrentState(Pause);
    if (WasPressed(Key::W)) ChangeCurrentState(Walk);
    if (WasPressed(Key::A)) ChangeCurrentState(Attack);
    if (WasPressed(Key::R)) ChangeCurrentState(Run);
    if (WasPressed(Key::D)) ChangeCurrentState(Die);
}

void BobScript::EnterStart(StateId previous) {
    if (previous == Die) Log::Info("I am back from the dead");
    Log::Info("Starting Bob");
}

void BobScript::EnterWalk(StateId /*previous*/) {
    Log::Info("Setting walk");
}

void BobScript::UpdateWalk() {
    Log::Info("I am walking");
}

void BobScript::FixedUpdateWalk() {
    Log::Info("Physics calculations also");
}

void BobScript::EnterRun(StateId /*previous*/) {
    Log::Info("EnterRun");
}

void BobScript::UpdateRun() {
    Log::Info("I am running");
}

void BobScript::EnterAttack(StateId previous) {
    previousState = previous;
    timer = 0.0f;
}

void BobScript::UpdateAttack() {
    Log::Info("I am attacking");
    timer += Time::Delta();
    // With steps of 0.4 the timer reads 0.4, 0.8 and 1.2, so the third update ends the attack. The
    // way back is legal because Walk, Run and Pause, which alone lead here, are all targets of
    // Attack.
    if (timer >= AttackSeconds) ChangeCurrentState(previousState);
}

void BobScript::EnterPause(StateId previous) {
    previousState = previous;
}

void BobScript::EnterDie(StateId /*previous*/) {
    Log::Info("I am so dead right now");
}

void BobScript::UpdateDie() {
    if (WasPressed(Key::S)) ChangeCurrentState(BobStates::Start);
}

}  // namespace OvridGame::FiniteStateMachineSystem::Example
