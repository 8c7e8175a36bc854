#pragma once

#include "fsm/finite_state_machine.h"

namespace OvridGame::FiniteStateMachineSystem::Example {

enum class BobStates { Start, Walk, Run, Attack, Die, Pause };
ENUM_NAMES(BobStates, Start, Walk, Run, Attack, Die, Pause)

/// The worked example of a state machine: a character who tells the log what he does.
/// W walks, R runs, A attacks for a second, P pauses, D dies, and S starts him again.
class BobScript : public FiniteStateMachine {
protected:
    void Update() override;
    void FixedUpdate() override { FiniteStateMachine::FixedUpdate(); }
    void OnCreate() override;

private:
    STATE_HANDLERS(EnterStart, EnterWalk, UpdateWalk, FixedUpdateWalk, EnterRun, UpdateRun, EnterAttack,
                   UpdateAttack, EnterPause, EnterDie, UpdateDie)

    void EnterStart(StateId previous);
    void EnterWalk(StateId previous);
    void UpdateWalk();
    void FixedUpdateWalk();
    void EnterRun(StateId previous);
    void UpdateRun();
    void EnterAttack(StateId previous);
    void UpdateAttack();
    void EnterPause(StateId previous);
    void EnterDie(StateId previous);
    void UpdateDie();

    float timer = 0.0f;                        ///< Seconds into the attack.
    StateId previousState = BobStates::Start;  ///< Before the last attack or pause.
};

}  // namespace OvridGame::FiniteStateMachineSystem::Example
