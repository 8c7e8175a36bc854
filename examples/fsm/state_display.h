#pragma once

#include <vector>

#include "fsm/finite_state_machine.h"
#include "platform/ui/text.h"

namespace Examples {

/// Shows which state a machine is in: by name, and by a mark for each state.
class StateDisplay : public Platform::Component {
public:
    struct Mark {
        OvridGame::FiniteStateMachineSystem::StateId state;
        Platform::Ref<Platform::SceneObject> object;  ///< Active while the machine is in that state.
    };

    Platform::Ref<OvridGame::FiniteStateMachineSystem::FiniteStateMachine> machine;
    Platform::Ref<Platform::Text> label;
    std::vector<Mark> marks;

private:
    void LateUpdate() override;
};

}  // namespace Examples
