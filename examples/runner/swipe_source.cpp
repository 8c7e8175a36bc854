/*
 * Turns the first finger's movement into resolution-independent swipes while a level is running.
 */
#include "examples/runner/swipe_source.h"

#include "framework/utilities/universal_input.h"
#include "platform/device/screen.h"
#include "runner/level_gate.h"

namespace Examples {

namespace UniversalInput = OvridGame::Utilities::UniversalInput;

void SwipeSource::Update() {
    if (UniversalInput::touchCount() == 0 || !Game::Scripts::Play::IsLevelRunning()) return;
    const Touch touch = UniversalInput::GetTouch(0);
    // Both axes are divided by the height, which keeps the swipe's direction: 108 pixels on a
    // screen 1080 high give 0.1.
    if (touch.phase == TouchPhase::Moved) onSwipe.Invoke(touch.deltaPosition / ScreenSize().y);
}

}  // namespace Examples
