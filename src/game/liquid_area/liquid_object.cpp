/*
 * Routes paint from the needle to the chambers of the current container and adds up what the loads
 * are worth. `LiquidFactory` supplies the chambers, `Syringe` picks the active one and adds the
 * prices, and a sale pays out and starts again from 0.
 */
#include "game/liquid_area/liquid_object.h"

#include <cmath>

#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "services/collectible_manager.h"
#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems {

using namespace OvridGame::Managers;

void LiquidObject::SetActiveVescoContainer(Ref<FluidContainer> value) {
    _activeVescoContainer = value;
    if (!value) return;
    for (const Ref<FluidContainer>& container : vescoContainers) {
        // Clearing first keeps the needle from being added twice to a chamber that already has it.
        // If `value` is not in the list, no chamber is left with a target.
        container->RemoveAllTargets();
        if (container == value) container->AddTarget(vescoTarget);
    }
}

void LiquidObject::SetVescoTarget(std::vector<Ref<FluidContainer>> containers) {
    vescoContainers = std::move(containers);
    for (const Ref<FluidContainer>& container : vescoContainers) container->AddTarget(vescoTarget);
}

void LiquidObject::UpdateLiquidObjectPrice(float addablePrice) {
    // A price of 10 plus a load of 2.3 gives 13. Adding 0 changes nothing but still refreshes the
    // text.
    price = SaturateToInt(price + std::ceil(double{addablePrice}));
    MenuManager::Instance().FillLiquidPanel()->UpdateSellableObjectPriceText(price);
}

void LiquidObject::ResetLiquidObject() {
    CollectibleManager::Instance().AddAmount(static_cast<float>(price), CollectibleItem::Type::Money);
    price = 0;
    MenuManager::Instance().FillLiquidPanel()->UpdateSellableObjectPriceText(0);
    for (const Ref<FluidContainer>& container : vescoContainers) container->Clear();
}

}  // namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems
