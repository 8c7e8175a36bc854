#pragma once

#include "game/liquid_area/liquid_factory.h"
#include "game/liquid_area/liquid_object.h"
#include "game/liquid_area/syringe.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "services/game_manager.h"
#include "support/shipped_game.h"

namespace Testing {

namespace Mixora = Game::Scripts::Mixora;
namespace LiquidArea = Mixora::LiquidArea;

/// The shipped game, with ways to reach and work the table.
class LiquidAreaTest : public ShippedGameTest {
protected:
    /// Starts a run with this stock and money, and goes to the table.
    void PlayAtTheTable(float litres, int money = 0) {
        game.WriteFile("preferences.json",
                       fmt::format(R"({{"Money":{},"StartPrice":1,"litter_key":{}}})", money, litres));
        Play();
        GoToTheTable();
    }

    /// Waits out the camera's glide too.
    void GoToTheTable() {
        TapAt(Controls::Fill);
        game.Wait(1.0f);
    }

    /// Presses the eject button, and returns once the syringe is down.
    void Dip() {
        PressWidget(game, "EjectButton");
        ASSERT_TRUE(game.WaitUntil([] { return Syringe().vescoTarget->Owner().IsActive(); }, 1.0f));
    }

    void InjectFor(float seconds) {
        Dip();
        game.Wait(seconds);
        game.Release();
    }

    /// By this many units of the layout; y runs down the screen.
    void DragSyringe(Vec2 by) {
        game.Drag(LayoutPoint(270, 450), LayoutPoint(270 + by.x, 450 + by.y));
        game.Step(3);
    }

    static Mixora::Syringe& Syringe() { return *FindOfType<Mixora::Syringe>(); }
    static LiquidArea::LiquidFactory& Shop() { return *FindOfType<LiquidArea::LiquidFactory>(); }
    static int ContainerPrice() { return Shop().liquidObject->price; }
    static float Litres() { return OvridGame::Managers::GameManager::Instance().Liter(); }

    /// Summed over the chambers, each counting up to 1.
    static float PaintInContainer() {
        float share = 0.0f;
        for (const auto& chamber : Shop().liquidObject->vescoContainers) share += chamber->FilledShare();
        return share;
    }
};

}  // namespace Testing
