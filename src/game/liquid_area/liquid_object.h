#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Platform {
class FluidContainer;
class FluidTarget;
}  // namespace Platform

namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems {

/// The container in play, whichever shape it has: which of its chambers gets the paint, and what it is worth.
class LiquidObject : public Component {
public:
    Ref<FluidTarget> vescoTarget;  ///< The syringe's needle.
    int price = 0;                 ///< Of the loads since the last sale. Outlasts a swap; never saved.
    std::vector<Ref<FluidContainer>> vescoContainers;  ///< The chambers.

    Ref<FluidContainer> ActiveVescoContainer() const { return _activeVescoContainer; }
    /// From now on only this chamber gets paint. None leaves the routing as it is.
    void SetActiveVescoContainer(Ref<FluidContainer> value);

    /// Takes the chambers of a new container. All of them get paint until one is made active.
    void SetVescoTarget(std::vector<Ref<FluidContainer>> containers);

    /// Adds the price of a load, rounded up, and shows the total.
    void UpdateLiquidObjectPrice(float addablePrice);

    /// The sale: pays the price into the wallet and empties every chamber.
    void ResetLiquidObject();

private:
    Ref<FluidContainer> _activeVescoContainer;
};

}  // namespace Game::Scripts::Mixora::LiquidArea::LiquidObjectItems
