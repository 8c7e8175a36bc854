/*
 * Fills in the shared assets that the header's accessors find by path: the currencies with their
 * unit templates, the stack limits, and the rates of the pump and the press. The machines and the
 * porter refer to these same objects.
 */
#include "examples/idle/economy.h"

#include "content/screens/kit/widget_kit.h"
#include "examples/idle/machines.h"
#include "examples/idle/units.h"

namespace Examples {

void AddEconomy() {
    using namespace Economy;

    Drop().title = "Drop";
    Drop().sprite = IconSprite("drop");
    Drop().resourceItem = AddTemplate("Idle/DropUnit", BuildDrop);

    Coin().title = "Coin";
    Coin().sprite = IconSprite("coin");
    Coin().resourceItem = AddTemplate("Idle/CoinUnit", BuildCoin);

    Pallet().maxStackAmount = 12;
    Tray().maxStackAmount = 10;

    Pump().yield = {Drop(), 1.0f};
    Pump().perTime = 2.0f;

    // Its site appears once the porter carries three drops.
    Press().requirementGroups = {{.requirements = {{.unlockAmount = {Drop(), 3.0f}}}}};
    Press().cost = {Drop(), 6.0f};
    Press().yield = {Coin(), 1.0f};
    Press().perTime = 2.5f;
    // The slot names only the producer, so this template is what ties it to `BuildPress`.
    Press().proto = AddTemplate("Idle/PressBuilding", BuildPress);
}

}  // namespace Examples
