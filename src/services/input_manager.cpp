/*
 * `Update` polls until `TouchCheck` accepts a touch and sets `didFirstTouch`, which stops the
 * polling until `OnLevelLoad` clears it.
 */
#include "services/input_manager.h"

#include "framework/utilities/universal_input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/joystick.h"

namespace OvridGame::Managers {

namespace UniversalInput = Utilities::UniversalInput;

void InputManager::OnCreate() {
    Singleton::OnCreate();
    if (!joystick) joystick = Joystick::Find("Movement");
}

void InputManager::Update() {
    if (didFirstTouch || UniversalInput::touchCount() <= 0) return;
    // Looks only at the frame in which the touch begins, so a finger refused then is not accepted
    // later by staying down.
    if (UniversalInput::GetTouch(0).phase == TouchPhase::Began) TouchCheck();
}

void InputManager::TouchCheck() {
    if (EventSystem::Current()->IsWidgetSelected()) return;
    // Set before the event, so that a listener calling `OnLevelLoad` does not have its reset
    // undone.
    didFirstTouch = true;
    onFirstTouch->Raise();
}

void InputManager::OnLevelLoad() {
    didFirstTouch = false;
}

void InputManager::SetJoystickActive(bool state) {
    if (state) {
        joystick->EnableJoystick();
    } else if (joystick->IsActiveAndEnabled()) {
        joystick->DisableJoystick();
    }
}

}  // namespace OvridGame::Managers
