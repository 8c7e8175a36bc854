/*
 * Turns a press or release into a sprite swap and an `EjectButtonEvent`, which `Syringe` answers
 * with `Inject` or `Eject`. An inactive button does neither.
 */
#include "game/liquid_area/eject_button.h"

#include "platform/ui/image.h"

namespace Game::Scripts::Mixora::LiquidArea {

void EjectButton::OnPointerDown(const PointerEvent& /*event*/) {
    SetPressed(true);
}

void EjectButton::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void EjectButton::SetPressed(bool press) {
    if (!IsActive()) return;
    buttonImage->sprite = press ? pressedSprite : pressableSprite;
    OnColorProbEvent(press);
}

}  // namespace Game::Scripts::Mixora::LiquidArea
