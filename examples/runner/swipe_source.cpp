#include "examples/runner/swipe_source.h"

#include "framework/utilities/universal_input.h"
#include "platform/application.h"
#include "runner/level_gate.h"

namespace Examples {

namespace UniversalInput = OvridGame::Utilities::UniversalInput;

void SwipeSource::Update() {
    if (UniversalInput::touchCount() == 0 || !Game::Scripts::Play::IsLevelRunning()) return;
    const Touch touch = UniversalInput::GetTouch(0);
    const auto screenHeight = static_cast<float>(Application::Current().Surroundings().screenSize.y);
    if (touch.phase == TouchPhase::Moved) onSwipe.Invoke(touch.deltaPosition / screenHeight);
}

}  // namespace Examples
