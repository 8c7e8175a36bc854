#pragma once

#include "framework/prelude.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Game::Scripts::Mixora::LiquidArea {

/// The button that the player holds to inject.
class EjectButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// True on the press, false on the release.
    static inline Callbacks<bool> EjectButtonEvent;

    Ref<Image> buttonImage;
    Ref<Sprite> pressableSprite;
    Ref<Sprite> pressedSprite;

    /// The object's own switch, whatever its parents' say.
    bool IsActive() const { return Owner().IsActive(); }

    static void OnColorProbEvent(bool press) { EjectButtonEvent.Invoke(press); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void SetPressed(bool press);
};

}  // namespace Game::Scripts::Mixora::LiquidArea
