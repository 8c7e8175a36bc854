#pragma once

#include "framework/core/singleton.h"
#include "framework/events/game_event.h"
#include "framework/prelude.h"

namespace Platform {
class Joystick;
}

namespace OvridGame::Managers {

/// Waits, after each level load, for the first touch that is not on the UI, and announces it.
class InputManager : public Utilities::Singleton<InputManager> {
public:
    Ref<EventBroadcastSystem::Events::GameEvent> onFirstTouch;
    Ref<Joystick> joystick;  ///< When empty, the one named "Movement" is taken.
    bool didFirstTouch = false;

    /// Counts the present touch as the first, unless a widget is selected.
    void TouchCheck();
    void OnLevelLoad();

    /// Needs a joystick.
    void SetJoystickActive(bool state);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace OvridGame::Managers
