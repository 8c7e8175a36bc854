#pragma once

#include "framework/prelude.h"
#include "framework/utilities/color_type.h"

namespace Platform {
class Image;
}

namespace Game::Scripts::UI {
struct ColorProp;
}

namespace Game::Scripts::Mixora {

/// The base of the colour cards: locked until a discovered shade is given to it.
class LiquidUI : public Component {
public:
    ColorType colorType = ColorType::Red;
    int colorIndex = 0;
    Ref<Image> visibleImage;
    Ref<SceneObject> lockedObject;
    Ref<SceneObject> selectObject;  ///< Marks the card as chosen.

    void UnLock(const UI::ColorProp& colorProp);
    /// Whether the card is unlocked.
    bool IsActive() const { return !lockedObject->IsActive(); }

protected:
    LiquidUI() = default;

    Color _color;
};

}  // namespace Game::Scripts::Mixora
