/*
 * Times a hold frame by frame and raises the channel once it lasts longer than `seconds`.
 */
#include "ui/editor/editor_button.h"

#include "platform/time/time.h"

namespace Game::Scripts::UI::Editors {

void EditorButton::OnPointerDown(const PointerEvent& /*event*/) {
    _currentTime = 0.0f;
    _isPressing = true;
}

void EditorButton::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressing = false;
}

void EditorButton::Update() {
    if (!_isPressing) return;
    _currentTime += Time::Delta();
    if (_currentTime <= seconds) return;
    // Ended before raising, so one press raises at most once.
    _isPressing = false;
    onPressedOverSeconds->Raise();
}

}  // namespace Game::Scripts::UI::Editors
