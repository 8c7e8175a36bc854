#pragma once

#include <utility>

#include "game/mixing/liquid_ui.h"
#include "platform/ui/pointer_handlers.h"

namespace Game::Scripts::Mixora::LiquidArea {

namespace LiquidObjectItems {
class LiquidObject;
}

/// A card of the tray that picks the colour of the syringe's paint.
class BucketCard : public LiquidUI, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// A colour type and one of its shades.
    using Shade = std::pair<ColorType, int>;

    /// The card that carries the selection mark.
    static inline Ref<BucketCard> ActiveBucketCard;
    /// Raised when an unlocked card is pressed, and again and again while it is held.
    static inline Callbacks<Shade> ColorProbEvent;

    static void OnColorProbEvent(Shade colorProb) { ColorProbEvent.Invoke(colorProb); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerPressHold();

private:
    void OnStart() override;
    void Select();

    Ref<LiquidObjectItems::LiquidObject> _liquidObject;
    bool _isPressed = false;
};

}  // namespace Game::Scripts::Mixora::LiquidArea
