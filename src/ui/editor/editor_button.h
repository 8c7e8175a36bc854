#pragma once

#include "framework/events/game_event.h"
#include "framework/prelude.h"
#include "platform/ui/pointer_handlers.h"

namespace Game::Scripts::UI::Editors {

/// Raises a channel when its widget is held for long enough. Its object needs a `Selectable`.
class EditorButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float seconds = 1.0f;  ///< Of game time, so it never fires in a pause. 1 to 10.
    Ref<OvridGame::EventBroadcastSystem::Events::GameEvent> onPressedOverSeconds;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Update() override;

    bool _isPressing = false;
    float _currentTime = 0.0f;
};

}  // namespace Game::Scripts::UI::Editors
