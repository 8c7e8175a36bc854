/*
 * Turns a locked card into an unlocked one by looking up the shade's colour, showing it and hiding
 * the lock, whose active state is what `IsActive` reads.
 */
#include "game/mixing/liquid_ui.h"

#include "framework/utilities/discovered_colors.h"
#include "game/mixing/color_manager.h"
#include "platform/ui/image.h"

namespace Game::Scripts::Mixora {

void LiquidUI::UnLock(const UI::ColorProp& colorProp) {
    _color = ColorManager::Instance().GetColorRGB(colorProp.colorType, colorProp.colorIndex);
    colorType = colorProp.colorType;
    colorIndex = colorProp.colorIndex;
    visibleImage->color = _color;
    lockedObject->SetActive(false);
}

}  // namespace Game::Scripts::Mixora
